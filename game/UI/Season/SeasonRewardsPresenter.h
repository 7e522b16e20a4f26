/*
 * Declares the presenter that keeps one season bound at a time and passes its tiers, progress and
 * claims to the track view.
 */
#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/RewardSystems/ISeasonRuntimeService.h"
#include "game/RewardSystems/Season.h"
#include "game/UI/Season/ISeasonRewardsView.h"

namespace DragRacing::UI {

// The current season's track in the season window; a new season rebuilds it.
class SeasonRewardsPresenter : public Korrin::Architecture::MVP::PresenterOf<ISeasonRewardsView> {
public:
    void UpdateProgress();
    const std::shared_ptr<IRewardTrackView::TierList>& TierRewardsDataModel() const { return _tiers; }

protected:
    void Initialize() override;
    void Deinitialize() override;
    void ViewShowed() override;

private:
    void Bind(std::shared_ptr<RewardSystems::Season> season);

    std::shared_ptr<RewardSystems::ISeasonRuntimeService> _seasonRuntimeService;
    std::shared_ptr<RewardSystems::Season> _season;
    // Holds raw pointers to the tiers of _season, so Bind replaces the two together.
    std::shared_ptr<IRewardTrackView::TierList> _tiers;
    // Spans seasons, from Initialize to Deinitialize, while _seasonEvents belongs to the bound
    // season and is refilled by each Bind.
    Engine::ScopedSubscription _seasonChanged;
    Engine::SubscriptionSet _seasonEvents;
};

} // namespace DragRacing::UI
