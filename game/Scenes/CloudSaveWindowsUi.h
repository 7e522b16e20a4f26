#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The cloud save conflict window on a canvas of its own over every scene's screens, made once
// per process and initialised at once, so a conflict the first synchronisation finds is asked
// even before a scene's presenters are ready.
void CreateCloudSaveConflictWindow();

// The cloud save settings window, closed under the window pool.
Engine::GameObject* BuildCloudSaveSettingsWindow(Engine::GameObject& windowPool);

} // namespace DragRacing::Scenes
