/*
 * Gives a clone a fresh PlayerController and copies no fields from this one.
 */
#include "framework/Core/PlayerController.h"

#include "engine/core/GameObject.h"

namespace Korrin::Core {

Engine::Component* PlayerController::CloneTo(Engine::GameObject& clone) const { return clone.AddComponent<PlayerController>(); }

} // namespace Korrin::Core
