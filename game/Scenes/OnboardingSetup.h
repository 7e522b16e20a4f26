#pragma once

#include "framework/Core/LoadScene.h"

namespace DragRacing {
class Onboarding;
}

namespace DragRacing::Scenes {

// The scene's Onboarding with the content it asks about: the first race and the first
// tournament race of the race content, the progress tags and the coins item. Every scene that
// asks (the menu, the race scene) adds one; loadGameScene starts the first race (may be none).
Onboarding* AddOnboarding(Korrin::Core::LoadScene* loadGameScene);

} // namespace DragRacing::Scenes
