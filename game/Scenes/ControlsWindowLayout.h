#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The controls window in the window pool: the race controls over a screen-sized area to drag
// them in, a reset and a done button; the back key closes it too.
Engine::GameObject* BuildControlsWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
