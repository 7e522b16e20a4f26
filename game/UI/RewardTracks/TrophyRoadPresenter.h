#pragma once

#include <memory>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/UI/RewardTracks/ITrophyRoadView.h"

namespace DragRacing::UI {

// The trophy road as a panel inside another screen: its tier list, the bar following its points
// and the any-claim marker following its claims.
class TrophyRoadPresenter : public Korrin::Architecture::MVP::PresenterOf<ITrophyRoadView> {
public:
    RewardSystems::TrophyRoad* Track() const { return _trophyRoad.get(); }
    const std::shared_ptr<IRewardTrackView::TierList>& TierRewardsDataModel() const { return _tierRewardsDataModel; }

    // The bar; the tier in progress's progression only while there is one.
    void UpdateProgress();
    void InitializeTiers();

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    void UpdateAnyClaim();

    std::shared_ptr<RewardSystems::TrophyRoad> _trophyRoad;
    std::shared_ptr<IRewardTrackView::TierList> _tierRewardsDataModel;
    Engine::ScopedSubscription _pointsChanged;
    Engine::ScopedSubscription _anyClaimChanged;
};

} // namespace DragRacing::UI
