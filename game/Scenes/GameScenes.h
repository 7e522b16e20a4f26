#pragma once

#include <string>

#include "engine/core/Runtime.h"

namespace DragRacing::Scenes {

// Registers every scene builder of the game with the engine. serverUrl is the backend's
// address; empty runs offline (the sign-in fails once and online calls fail).
void RegisterGameScenes(Engine::Runtime& runtime, std::string serverUrl = {});

} // namespace DragRacing::Scenes
