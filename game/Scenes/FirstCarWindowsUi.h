#pragma once

#include "engine/core/GameObject.h"

namespace Korrin::RPG {
class RPGGameDatabase;
}
namespace DragRacing::UI {
class InfoMessagePresenter;
}

namespace DragRacing::Scenes {

// The onboarding's car prompts (the first car, the C-class cars) in the window pool, each
// listing its cars as the shop's car offer cards. The menu scene opens them and sets
// BuyFirstCarPresenter::_startFirstRace.
void BuildFirstCarWindows(Engine::GameObject& windowPool, const Korrin::RPG::RPGGameDatabase* rpg);
// The toast near the top of the canvas, above the windows; the scene's RegisterIngoMessage
// task registers it.
UI::InfoMessagePresenter* BuildInfoMessage(Engine::GameObject& canvas);

} // namespace DragRacing::Scenes
