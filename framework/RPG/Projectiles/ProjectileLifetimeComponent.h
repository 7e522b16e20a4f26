#pragma once

#include "framework/RPG/LifetimeCountdownComponent.h"

namespace Korrin::RPG::Projectiles {

// Raises OnLifetimeExpired Lifetime seconds of game time after the countdown starts.
class ProjectileLifetimeComponent final : public LifetimeCountdownComponent {};

} // namespace Korrin::RPG::Projectiles
