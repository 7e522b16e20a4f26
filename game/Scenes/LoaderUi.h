#pragma once

#include "engine/core/GameObject.h"

namespace Korrin::RPG {
class RPGGameDatabase;
}

namespace DragRacing::Scenes {

// The Loader's UI: the persistent screen fader ("Screen"), the scene's canvas with its event
// system, focus manager (on the back action) and window manager, so later screens only add
// their windows; and the start-up steps that initialise the presenters, register the window
// manager and the game speed, then uncover the screen.
void BuildLoaderUi(Engine::GameObject& startUp);

// A scene's canvas with its event system, focus manager, window manager and the windows every
// scene with screens has (settings, redeem code, profile and message windows) closed under the
// pool. The menu's canvas also carries the settings button and the local player's badge.
Engine::GameObject* BuildSceneCanvas(const Korrin::RPG::RPGGameDatabase* tags, bool menu);
// The steps that end a scene's start-up: the game speed, then the screen uncovered.
void AddSceneStartUpEnd(Engine::GameObject& startUp);

} // namespace DragRacing::Scenes
