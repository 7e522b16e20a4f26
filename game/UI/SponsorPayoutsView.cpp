/*
 * Writes the claim counters and the reward item into the payout panel's parts, skipping those not
 * set.
 */
#include "game/UI/SponsorPayoutsView.h"

#include "engine/core/Format.h"

namespace DragRacing::UI {

void SponsorPayoutsView::SetCounters(std::int32_t current, std::int32_t max, bool markerVisible)
{
    // Two claims used of five read as 2/5.
    if (auto* label = _counters.Get()) label->Text = Engine::Format("{0}/{1}", current, max);
    if (auto* ads = _ads.Get()) ads->SetActive(markerVisible);
}

void SponsorPayoutsView::SetReward(std::shared_ptr<Korrin::RPG::Items::Item> item)
{
    if (auto* reward = _reward.Get()) reward->SetItem(std::move(item));
}

} // namespace DragRacing::UI
