/*
 * Offers a sponsor payout and claims it through the payouts service. The panel starts hidden;
 * TryShow fills in the counters and the reward before showing it, and TryClaim hides it once the
 * service calls back. Both ask the service whether a claim is possible, so a press on an outdated
 * panel does nothing.
 */
#include "game/UI/SponsorPayoutsPresenter.h"

#include "framework/Architecture/ScopedServiceLocator.h"
#include "game/Races/Onboarding.h"

namespace DragRacing::UI {

void SponsorPayoutsPresenter::Initialize()
{
    PresenterOf::Initialize();
    _sponsorPayoutsService =
        ServiceLocator()->Get<Services::SponsorPayoutsService>(Korrin::Architecture::ServiceLocatorScope::Application);
    HideView();
}

void SponsorPayoutsPresenter::TryShow()
{
    // Without an onboarding instance the race does not count as the first.
    const bool firstRace = Onboarding::IsCreated() && Onboarding::Instance()->IsFirstRace();
    if (!_sponsorPayoutsService || !_sponsorPayoutsService->CanClaim() || firstRace) {
        HideView();
        return;
    }
    UpdateCounters();
    if (auto* view = View()) {
        const auto reward = _sponsorPayoutsService->GetReward();
        view->SetReward(std::make_shared<Korrin::RPG::Items::Item>(reward.ItemEntity, reward.Rarity, reward.Level, reward.Amount));
    }
    ShowView();
}

void SponsorPayoutsPresenter::TryClaim()
{
    if (!_sponsorPayoutsService || !_sponsorPayoutsService->CanClaim()) return;
    // The reply may come after the presenter is gone, so the callback reaches it through a Ref.
    Engine::Ref<SponsorPayoutsPresenter> self(this);
    _sponsorPayoutsService->ClaimReward([self] {
        if (auto* presenter = self.Get()) {
            presenter->UpdateCounters();
            presenter->HideView();
        }
    });
}

void SponsorPayoutsPresenter::UpdateCounters()
{
    if (!_sponsorPayoutsService) return;
    if (auto* view = View()) view->SetCounters(_sponsorPayoutsService->GetUsedClaims(), _sponsorPayoutsService->GetClaimsLimit(), false);
}

} // namespace DragRacing::UI
