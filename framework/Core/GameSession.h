/*
 * An empty component type that GameModeOf requires its session class to derive from.
 */
#pragma once

#include "engine/core/Component.h"

namespace Korrin::Core {

class GameSession : public Engine::Component {};

} // namespace Korrin::Core
