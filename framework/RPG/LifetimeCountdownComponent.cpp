/*
 * Waits Lifetime seconds in a routine and then raises the event. Starting again stops the earlier
 * countdown first, so two don't run side by side.
 */
#include "framework/RPG/LifetimeCountdownComponent.h"

namespace Korrin::RPG {

void LifetimeCountdownComponent::StartCountdown()
{
    StopRoutine(_countdown);
    _countdown = StartRoutine(IE_Countdown());
}

Engine::Routine LifetimeCountdownComponent::IE_Countdown()
{
    co_await Engine::WaitForSeconds{Lifetime};
    OnLifetimeExpired.Raise();
}

} // namespace Korrin::RPG
