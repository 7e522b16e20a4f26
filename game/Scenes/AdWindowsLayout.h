#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The full-screen house advertisement and the consent window, in the window pool of a scene.
void BuildHouseAdWindow(Engine::GameObject& windowPool);
void BuildConsentWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
