/*
 * Keeps a trophy road view in step with the application's TrophyRoad service. Initialize fetches
 * the track, subscribes to its point and claim events, then pushes the tiers, progress and claim
 * marker once; later events repeat just the matching update.
 */
#include "game/UI/RewardTracks/TrophyRoadPresenter.h"

#include <vector>

#include "framework/Architecture/ScopedServiceLocator.h"
#include "game/UI/RewardTracks/RewardTrackProgress.h"

namespace DragRacing::UI {

void TrophyRoadPresenter::Initialize()
{
    PresenterOf::Initialize();
    _trophyRoad = ServiceLocator()->Get<RewardSystems::TrophyRoad>(Korrin::Architecture::ServiceLocatorScope::Application);
    if (_trophyRoad) {
        _pointsChanged = _trophyRoad->OnPointsChanged.SubscribeScoped([this] { UpdateProgress(); });
        _anyClaimChanged = _trophyRoad->OnAnyClaimChanged.SubscribeScoped([this] { UpdateAnyClaim(); });
    }
    InitializeTiers();
    UpdateProgress();
    UpdateAnyClaim();
}

void TrophyRoadPresenter::Deinitialize()
{
    // The callbacks capture this, so they are dropped before the base class tears down.
    _pointsChanged.Reset();
    _anyClaimChanged.Reset();
    PresenterOf::Deinitialize();
}

void TrophyRoadPresenter::InitializeTiers()
{
    // The list holds raw pointers to tiers the track owns, so they are valid only while it keeps
    // them. Without a track an empty list is still published.
    std::vector<RewardSystems::RewardSystemTier*> tiers;
    if (_trophyRoad)
        for (const auto& tier : _trophyRoad->Tiers()) tiers.push_back(tier.get());
    _tierRewardsDataModel = std::make_shared<IRewardTrackView::TierList>(std::move(tiers));
    if (auto* view = View()) view->SetTiers(_tierRewardsDataModel);
}

void TrophyRoadPresenter::UpdateProgress()
{
    auto* view = View();
    if (!view || !_trophyRoad) return;
    float current = 0, max = 0;
    RewardTrackProgress(*_trophyRoad, current, max);
    view->SetProgress(current, max);
    if (auto* tier = _trophyRoad->TierInProgress()) view->SetCurrentTierProgression(tier->Progression);
}

void TrophyRoadPresenter::UpdateAnyClaim()
{
    if (auto* view = View(); view && _trophyRoad) view->SetAnyClaim(_trophyRoad->AnyClaim());
}

} // namespace DragRacing::UI
