/*
 * Passes a track's progress, tiers and claim marker on to the parts of the screen.
 */
#include "game/UI/RewardTracks/RewardTrackView.h"

namespace DragRacing::UI {

void RewardTrackView::SetCurrentTierProgression(std::optional<RewardSystems::RewardSystemTierProgression> progression)
{
    if (!progression) return;
    if (auto* widget = _currentTierProgressionPresenter.Get()) widget->SetData(progression);
}

void RewardTrackView::SetProgress(float current, float max)
{
    auto* slider = _progress.Get();
    if (!slider) return;
    // Set before the value, so SetValue runs against the new range and not the previous one.
    slider->MaxValue = max;
    slider->SetValue(current);
}

void RewardTrackView::SetTiers(std::shared_ptr<TierList> tiers)
{
    auto* list = _tierListPresenter.Get();
    if (!list) return;
    list->GetGameObject()->SetActive(true);
    list->SetItems(std::move(tiers));
}

void RewardTrackView::ScrollToTier(RewardSystems::RewardSystemTier* tier)
{
    auto* list = _tierListPresenter.Get();
    // A null tier is expected: the window passes on the tier in progress, and there may be none.
    if (!list || !tier) return;
    // The rows are made when the list shows, which may come after the screen reports itself shown.
    if (!list->IsShowed()) list->ShowView();
    // The item is found by its pointer, so it must be one of those given to SetTiers.
    list->ScrollToItem(tier);
}

void RewardTrackView::SetAnyClaim(bool anyClaim)
{
    if (auto* marker = _anyClaim.Get()) marker->SetActive(anyClaim);
}

} // namespace DragRacing::UI
