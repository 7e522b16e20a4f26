#pragma once

#include "engine/core/Runtime.h"

namespace DragRacing::Scenes {

// Registers every scene builder of the game with the engine.
void RegisterGameScenes(Engine::Runtime& runtime);

} // namespace DragRacing::Scenes
