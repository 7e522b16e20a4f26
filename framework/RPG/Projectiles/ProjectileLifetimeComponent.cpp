/*
 * Runs the lifetime as a routine, and a restart stops the previous one so that an old timer can't
 * expire a reused projectile.
 */
#include "framework/RPG/Projectiles/ProjectileLifetimeComponent.h"

namespace Korrin::RPG::Projectiles {

void ProjectileLifetimeComponent::StartCountdown()
{
    StopRoutine(_countdown);
    _countdown = StartRoutine(IE_Countdown());
}

Engine::Routine ProjectileLifetimeComponent::IE_Countdown()
{
    co_await Engine::WaitForSeconds{Lifetime};
    OnLifetimeExpired.Raise();
}

} // namespace Korrin::RPG::Projectiles
