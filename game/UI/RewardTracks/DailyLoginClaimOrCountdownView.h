#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/CountdownPresenter.h"
#include "game/UI/RewardTracks/IDailyLoginClaimOrCountdownView.h"

namespace DragRacing::UI {

// Either the claim block or the countdown to the next game day.
class DailyLoginClaimOrCountdownView : public Korrin::Architecture::MVP::View, public IDailyLoginClaimOrCountdownView {
public:
    void ShowClaim() override;
    void ShowCountdown(Engine::DateTime until) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::GameObject> _claimParent;
    Engine::Ref<Engine::GameObject> _countdownParent;
    Engine::Ref<Korrin::UI::CountdownPresenter> _countdownPresenter;
};

} // namespace DragRacing::UI
