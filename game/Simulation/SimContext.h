#pragma once

#include "game/Simulation/CarDerived.h"
#include "game/Simulation/CarInputs.h"
#include "game/Simulation/CarSpec.h"
#include "game/Simulation/CarState.h"
#include "game/Simulation/SimTransient.h"

namespace DragRacing::Simulation {

class RPMZonesModel;

// The small value record every system takes and returns each sub-step. State and the zones
// model are shared by pointer, so systems write the car's state in place.
struct SimContext {
    float Dt = 0;
    CarSpec Spec;
    CarDerived Derived;
    CarInputs Inputs;
    Simulation::CarState* State = nullptr;
    float TrackUnitsPerMeter = 1;
    SimTransient T;
    Simulation::RPMZonesModel* RPMZonesModel = nullptr;
};

} // namespace DragRacing::Simulation
