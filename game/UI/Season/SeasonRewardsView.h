#pragma once

#include "game/UI/RewardTracks/RewardTrackView.h"
#include "game/UI/Season/ISeasonRewardsView.h"

namespace DragRacing::UI {

// The season's track: like every track screen, except that its progression widget shows only
// while a tier is in progress.
class SeasonRewardsView : public RewardTrackView, public ISeasonRewardsView {
public:
    void SetCurrentTierProgression(std::optional<RewardSystems::RewardSystemTierProgression> progression) override
    {
        auto* widget = _currentTierProgressionPresenter.Get();
        if (!widget) return;
        widget->GetGameObject()->SetActive(progression.has_value());
        if (progression) widget->SetData(progression);
    }
};

} // namespace DragRacing::UI
