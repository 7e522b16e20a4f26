/*
 * An empty component type that GameModeOf requires its state class to derive from.
 */
#pragma once

#include "engine/core/Component.h"

namespace Korrin::Core {

class GameState : public Engine::Component {};

} // namespace Korrin::Core
