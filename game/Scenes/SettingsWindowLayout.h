#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// The settings window, closed, under the window pool: a panel with its title, five toggle rows
// and its buttons (those whose windows the game doesn't have yet are disabled); the redeem-code
// button opens that window over it.
Engine::GameObject* BuildSettingsWindow(Engine::GameObject& windowPool);

// The canvas's settings button (top right) that opens the window through the window manager.
Engine::GameObject* BuildSettingsButton(Engine::GameObject& canvas);

} // namespace DragRacing::Scenes
