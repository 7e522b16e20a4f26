/*
 * Shows the current season's tiers, progress and claim marker, and follows the service when the
 * season changes. Bind is the one place where a season is swapped: it moves the event
 * subscriptions, builds a new tier list and ends in UpdateProgress. Later point changes go through
 * UpdateProgress alone, without touching the tier list.
 */
#include "game/UI/Season/SeasonRewardsPresenter.h"

#include <vector>

#include "framework/Architecture/ScopedServiceLocator.h"
#include "game/UI/RewardTracks/RewardTrackProgress.h"

namespace DragRacing::UI {

void SeasonRewardsPresenter::Initialize()
{
    PresenterOf::Initialize();
    _seasonRuntimeService = ServiceLocator()->Get<RewardSystems::ISeasonRuntimeService>(Korrin::Architecture::ServiceLocatorScope::Application);
    if (_seasonRuntimeService)
        _seasonChanged = _seasonRuntimeService->CurrentSeasonChanged().SubscribeScoped(
            [this](std::shared_ptr<RewardSystems::Season> season) { Bind(std::move(season)); });
    Bind(_seasonRuntimeService ? _seasonRuntimeService->CurrentSeason() : nullptr);
}

void SeasonRewardsPresenter::Deinitialize()
{
    _seasonChanged.Reset();
    _seasonEvents.Clear();
    PresenterOf::Deinitialize();
}

void SeasonRewardsPresenter::Bind(std::shared_ptr<RewardSystems::Season> season)
{
    // The old season's events go before the season is replaced, so it can no longer drive the
    // view.
    _seasonEvents.Clear();
    _season = std::move(season);
    if (_season) {
        _seasonEvents += _season->OnPointsChanged.SubscribeScoped([this] { UpdateProgress(); });
        _seasonEvents += _season->OnAnyClaimChanged.SubscribeScoped([this] {
            if (auto* view = View()) view->SetAnyClaim(_season && _season->AnyClaim());
        });
    }
    std::vector<RewardSystems::RewardSystemTier*> tiers;
    if (_season)
        for (const auto& tier : _season->Tiers()) tiers.push_back(tier.get());
    // Without a season this is an empty list rather than null, which clears the old tiers from the
    // view.
    _tiers = std::make_shared<IRewardTrackView::TierList>(std::move(tiers));
    if (auto* view = View()) view->SetTiers(_tiers);
    UpdateProgress();
}

void SeasonRewardsPresenter::UpdateProgress()
{
    auto* view = View();
    if (!view) return;
    if (!_season) {
        // No season reads as 0 of 1, an empty track whose maximum is not zero.
        view->SetProgress(0, 1);
        view->SetCurrentTierProgression(std::nullopt);
        view->SetAnyClaim(false);
        return;
    }
    float current = 0, max = 0;
    RewardTrackProgress(*_season, current, max);
    view->SetProgress(current, max);
    auto* tier = _season->TierInProgress();
    view->SetCurrentTierProgression(tier ? std::optional(tier->Progression) : std::nullopt);
    view->SetAnyClaim(_season->AnyClaim());
}

void SeasonRewardsPresenter::ViewShowed()
{
    PresenterOf::ViewShowed();
    auto* view = View();
    if (!view || !_season) return;
    // A claimable tier wins over the one in progress: with claims waiting on tiers 2 and 5, the
    // view scrolls to 2, the first in list order.
    if (_season->AnyClaim()) {
        for (const auto& tier : _season->Tiers())
            if (tier->AnyClaim()) {
                view->ScrollToTier(tier.get());
                return;
            }
        return;
    }
    view->ScrollToTier(_season->TierInProgress());
}

} // namespace DragRacing::UI
