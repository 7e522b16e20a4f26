#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The Loader's UI: the persistent screen fader ("Screen"), the scene's canvas with its event
// system, focus manager (on the back action) and window manager, so later screens only add
// their windows; and the start-up steps that initialise the presenters, register the window
// manager and the game speed, then uncover the screen.
void BuildLoaderUi(Engine::GameObject& startUp);

} // namespace DragRacing::Scenes
