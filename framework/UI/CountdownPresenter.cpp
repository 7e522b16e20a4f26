/*
 * Runs one routine that shows the time left and then waits before the next refresh. Each round
 * subtracts the time service's current time from the stored end, so a late refresh adds no drift.
 * A new date, enabling and resuming from a pause all restart the routine; while uninitialised or
 * inactive, SetDateTime just stores the date for a later restart.
 */
#include "framework/UI/CountdownPresenter.h"

#include "engine/core/GameObject.h"

namespace Korrin::UI {

void CountdownPresenter::Initialize()
{
    PresenterOf::Initialize();
    _timeService = ServiceLocator()->Get<Core::ITimeService>(Architecture::ServiceLocatorScope::Application);
}

void CountdownPresenter::SetDateTime(Engine::DateTime countdownTo)
{
    _endOfCountdown = countdownTo;
    RestartCountdown();
}

void CountdownPresenter::RestartCountdown()
{
    if (!Initialized() || !GetGameObject()->ActiveInHierarchy()) return;
    // Without this, a second routine would run beside the first and the end command could run
    // twice.
    StopRoutine(_countdown);
    _countdown = StartRoutine(CountdownRoutine());
}

void CountdownPresenter::OnEnable() { RestartCountdown(); }

void CountdownPresenter::OnDisable() { StopRoutine(_countdown); }

void CountdownPresenter::OnApplicationPause(bool paused)
{
    if (!paused) RestartCountdown();
}

Engine::Routine CountdownPresenter::CountdownRoutine()
{
    while (_timeService) {
        const Engine::TimeSpan remaining = _endOfCountdown - _timeService->GetCurrentTime();
        // Exactly zero is still shown; the end command waits for the first check past the moment.
        if (remaining < Engine::TimeSpan::Zero()) {
            if (CountdownEndCommand) CountdownEndCommand();
            co_return;
        }
        if (ICountdownView* view = View()) view->SetTimeSpan(remaining);
        co_await _wait;
    }
}

} // namespace Korrin::UI
