#pragma once

#include "game/Simulation/CarInputs.h"
#include "game/Simulation/SimContext.h"

namespace DragRacing {

// A car's controller as the simulation polls it, once per sub-step.
class IDragRacePawnController {
public:
    virtual ~IDragRacePawnController() = default;
    // May write the shared car state through the context.
    virtual void UpdateController(float dt, Simulation::SimContext& lastCtx) = 0;
    virtual Simulation::CarInputs GetInputs() = 0;
};

} // namespace DragRacing
