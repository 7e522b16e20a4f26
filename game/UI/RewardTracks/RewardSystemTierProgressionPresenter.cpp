/*
 * Stores a tier's progression and shows it. An empty one clears the stored data but leaves the
 * view's last values in place.
 */
#include "game/UI/RewardTracks/RewardSystemTierProgressionPresenter.h"

namespace DragRacing::UI {

void RewardSystemTierProgressionPresenter::SetData(std::optional<RewardSystems::RewardSystemTierProgression> progression)
{
    _data = progression;
    auto* view = View();
    if (!view || !_data) return;
    view->SetTierNumber(_data->TierNumber);
    view->SetValues(_data->CurrentPoints, _data->RequiredPoints);
}

} // namespace DragRacing::UI
