#pragma once

#include "engine/core/Runtime.h"

namespace DragRacing::Scenes {

// Registers the main menu scene (MenuScene): the hub and every window the player opens from
// it, the race selection with its category windows, the onboarding and the profile links.
void RegisterMenuScene(Engine::Runtime& runtime);

} // namespace DragRacing::Scenes
