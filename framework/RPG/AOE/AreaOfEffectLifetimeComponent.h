#pragma once

#include "framework/RPG/LifetimeCountdownComponent.h"

namespace Korrin::RPG::AOE {

// Raises OnLifetimeExpired Lifetime seconds of game time after the countdown starts.
class AreaOfEffectLifetimeComponent final : public LifetimeCountdownComponent {};

} // namespace Korrin::RPG::AOE
