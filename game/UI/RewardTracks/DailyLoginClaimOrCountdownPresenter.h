#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/UI/RewardTracks/IDailyLoginClaimOrCountdownView.h"

namespace DragRacing::UI {

// The daily login's claim marker once the first campaign race is won, else the time to the next
// game day. A new game day refreshes it too: the countdown then runs to the next reset.
class DailyLoginClaimOrCountdownPresenter : public Korrin::Architecture::MVP::PresenterOf<IDailyLoginClaimOrCountdownView> {
public:
    void Refresh();

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<RewardSystems::DailyLogin> _dailyLogin;
    Engine::ScopedSubscription _anyClaimChanged;
    Engine::ScopedSubscription _dayReset;
};

} // namespace DragRacing::UI
