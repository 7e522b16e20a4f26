#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The season window, closed under the window pool.
void BuildSeasonWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
