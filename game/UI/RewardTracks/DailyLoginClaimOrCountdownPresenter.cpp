/*
 * Chooses between the claim marker and the countdown when it starts, when the daily login's claims
 * change and when the day resets. Every path leads to Refresh, which reads the state afresh and
 * keeps none, so calling it more often than needed does no harm.
 */
#include "game/UI/RewardTracks/DailyLoginClaimOrCountdownPresenter.h"

#include "framework/Architecture/ScopedServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "game/Races/Onboarding.h"

namespace DragRacing::UI {

void DailyLoginClaimOrCountdownPresenter::Initialize()
{
    PresenterOf::Initialize();
    _dailyLogin = ServiceLocator()->Get<RewardSystems::DailyLogin>(Korrin::Architecture::ServiceLocatorScope::Application);
    if (_dailyLogin) _anyClaimChanged = _dailyLogin->OnAnyClaimChanged.SubscribeScoped([this] { Refresh(); });
    // After the daily login's own handler, which counts the new day.
    if (auto time = ServiceLocator()->Get<Korrin::Core::ITimeService>(Korrin::Architecture::ServiceLocatorScope::Application))
        _dayReset = time->OnDayReseted().SubscribeScoped([this] { Refresh(); });
    // Draws the first state, since neither event need fire soon.
    Refresh();
}

void DailyLoginClaimOrCountdownPresenter::Deinitialize()
{
    _anyClaimChanged.Reset();
    _dayReset.Reset();
    PresenterOf::Deinitialize();
}

void DailyLoginClaimOrCountdownPresenter::Refresh()
{
    auto* view = View();
    if (!view || !_dailyLogin) return;
    auto* onboarding = Onboarding::Instance();
    // A claim that is waiting still shows the countdown while the first campaign race is not done
    // or there is no onboarding instance.
    if (_dailyLogin->AnyClaim() && onboarding && onboarding->FirstCampaignRaceIsDone())
        view->ShowClaim();
    else
        view->ShowCountdown(_dailyLogin->DayResetTime());
}

} // namespace DragRacing::UI
