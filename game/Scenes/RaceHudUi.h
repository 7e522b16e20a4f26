#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing {
class CarSimulation;
class DragRaceGameState;
}

namespace DragRacing::Scenes {

// The race's heads-up display on the in-race screen: the race timer, the track progress bar and
// the wheel-slip warning reading the player's car, the skins' data source (on the returned object)
// and the slot of the control skin's values panel ("ValuesPanelSlot").
struct RaceHudUi {
    static Engine::GameObject* Build(Engine::GameObject& parent, CarSimulation& player, DragRaceGameState& state);
};

} // namespace DragRacing::Scenes
