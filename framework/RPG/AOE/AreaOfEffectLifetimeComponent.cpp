/*
 * Runs the lifetime as a routine; a new start stops the running one first, so only the latest
 * start leads to the expiry event.
 */
#include "framework/RPG/AOE/AreaOfEffectLifetimeComponent.h"

namespace Korrin::RPG::AOE {

void AreaOfEffectLifetimeComponent::StartCountdown()
{
    StopRoutine(_countdown);
    _countdown = StartRoutine(IE_Countdown());
}

Engine::Routine AreaOfEffectLifetimeComponent::IE_Countdown()
{
    co_await Engine::WaitForSeconds{Lifetime};
    OnLifetimeExpired.Raise();
}

} // namespace Korrin::RPG::AOE
