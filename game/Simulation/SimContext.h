#pragma once

#include <cstdint>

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
    // Names the spec and derived values above (with the torque curve they point to), so a system
    // that caches what it computed from them can tell in one compare that they are unchanged.
    // 0 means unknown: such a context is compared value by value. Whoever changes Spec or
    // Derived after MakeContext calls SpecChanged().
    std::uint64_t SpecVersion = 0;

    void SpecChanged();
};

} // namespace DragRacing::Simulation
