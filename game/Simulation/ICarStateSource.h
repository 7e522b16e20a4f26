#pragma once

#include "game/Simulation/CarState.h"

namespace DragRacing::Simulation {

// Whatever runs a car's simulation, as the car's own effects read it (they sit below the race
// code that owns the simulation).
class ICarStateSource {
public:
    virtual ~ICarStateSource() = default;
    // None before the car's simulation is built.
    virtual const CarState* State() const = 0;
    // The wheel radius of the car's spec in metres (the wheel blur reads it); 0 when unknown.
    virtual float SpecWheelRadius() const { return 0; }
};

} // namespace DragRacing::Simulation
