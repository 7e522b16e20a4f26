#pragma once

#include "game/Cars/CarPawnPicture.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing::Scenes {

// Dresses a race car's picture with its scene effects: the body riding its suspension, wheel
// blur, the breathing underglow and, while nitro burns, the stretched ghost and the afterimage
// trail. What needs the built parts (ride height, ghost sprites) is set after each build.
class CarSceneEffects final {
public:
    static void Add(Cars::CarPawnPicture& picture, CarSimulation& simulation, int sortingLayer);
};

} // namespace DragRacing::Scenes
