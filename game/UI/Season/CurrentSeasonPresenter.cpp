/*
 * Feeds the season header from three application services: the season runtime and the daily and
 * weekly quests. A season change goes through Bind, which refreshes the view and moves the claim
 * subscription to the new season. Claim events from the season or the quests end in
 * UpdateClaimState, which recomputes the marker from scratch.
 */
#include "game/UI/Season/CurrentSeasonPresenter.h"

#include "framework/Architecture/ScopedServiceLocator.h"

namespace DragRacing::UI {

using Korrin::Architecture::ServiceLocatorScope;

void CurrentSeasonPresenter::Initialize()
{
    PresenterOf::Initialize();
    _seasonRuntimeService = ServiceLocator()->Get<RewardSystems::ISeasonRuntimeService>(ServiceLocatorScope::Application);
    if (_seasonRuntimeService) {
        _seasonChanged = _seasonRuntimeService->CurrentSeasonChanged().SubscribeScoped(
            [this](std::shared_ptr<RewardSystems::Season> season) { Bind(std::move(season)); });
        // Bound directly, so the header does not have to wait for a season change.
        Bind(_seasonRuntimeService->CurrentSeason());
    }
    _dailyQuests = ServiceLocator()->Get<Quests::DailySeasonQuestsService>(ServiceLocatorScope::Application);
    _weeklyQuests = ServiceLocator()->Get<Quests::WeeklySeasonQuestsService>(ServiceLocatorScope::Application);
    if (_dailyQuests) _questClaims += _dailyQuests->OnAnyClaimChanged.SubscribeScoped([this] { UpdateClaimState(); });
    if (_weeklyQuests) _questClaims += _weeklyQuests->OnAnyClaimChanged.SubscribeScoped([this] { UpdateClaimState(); });
    // Bind ran before the quest services were fetched, so the marker is worked out again with them
    // included.
    UpdateClaimState();
}

void CurrentSeasonPresenter::Deinitialize()
{
    _seasonChanged.Reset();
    _seasonClaim.Reset();
    _questClaims.Clear();
    PresenterOf::Deinitialize();
}

void CurrentSeasonPresenter::ViewShowed()
{
    PresenterOf::ViewShowed();
    UpdateClaimState();
}

void CurrentSeasonPresenter::Bind(std::shared_ptr<RewardSystems::Season> season)
{
    // Drops the old season's claim events before the season is replaced.
    _seasonClaim.Reset();
    _season = std::move(season);
    auto* view = View();
    if (_season && view) {
        view->SetCountdown(_season->EndUtc());
        view->SetTheme(_season->Logo(), _season->Background());
        // The first tier whose free slot has a pack meant to be shown.
        for (const auto& tier : _season->Tiers()) {
            // Only the front pack of a tier counts. If tier one has no packs, tier two's front
            // pack lacks ShowParams and tier three's has them, tier three's is shown.
            const auto& packs = tier->Rewards().Free.Packs;
            if (!packs.empty() && packs.front() && packs.front()->ShowParams) {
                view->SetSeasonCarPack(packs.front());
                break;
            }
        }
    }
    if (_season) _seasonClaim = _season->OnAnyClaimChanged.SubscribeScoped([this] { UpdateClaimState(); });
    UpdateClaimState();
}

void CurrentSeasonPresenter::UpdateClaimState()
{
    auto* view = View();
    if (!view) return;
    // A source that is null counts as having nothing to claim.
    view->ShowClaimState((_season && _season->AnyClaim()) || (_dailyQuests && _dailyQuests->AnyClaim()) ||
                         (_weeklyQuests && _weeklyQuests->AnyClaim()));
}

} // namespace DragRacing::UI
