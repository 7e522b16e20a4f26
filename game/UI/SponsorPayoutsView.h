#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "game/UI/ISponsorPayoutsView.h"

namespace DragRacing::UI {

// The sponsor payout panel of the race result: the day's claims ("used/limit"), the payout as
// an item and a marker the counters hide. Each part may be missing.
class SponsorPayoutsView : public Korrin::Architecture::MVP::View, public ISponsorPayoutsView {
public:
    void SetCounters(std::int32_t current, std::int32_t max, bool markerVisible) override;
    void SetReward(std::shared_ptr<Korrin::RPG::Items::Item> item) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _counters;
    Engine::Ref<Korrin::RPG::UI::ItemPresenter> _reward;
    Engine::Ref<Engine::GameObject> _ads;
};

} // namespace DragRacing::UI
