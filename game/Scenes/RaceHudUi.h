#pragma once

#include "engine/core/GameObject.h"

namespace DragRacing {
class CarSimulation;
class DragRaceGameState;
}

namespace DragRacing::Scenes {

// The race's heads-up display on the in-race screen: the tachometer with its zones, speed and
// gear, the race timer, the track progress bar, the wheel-slip warning and the nitro bottle,
// all reading the player's car.
struct RaceHudUi {
    static Engine::GameObject* Build(Engine::GameObject& parent, CarSimulation& player, DragRaceGameState& state);
};

} // namespace DragRacing::Scenes
