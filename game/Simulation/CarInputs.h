#pragma once

namespace DragRacing::Simulation {

// One sub-step's controls. Throttle is held; for the player the others are press edges.
struct CarInputs {
    bool Throttle = false;
    bool ShiftUp = false;
    bool ShiftDown = false;
    bool Nitro = false;
};

} // namespace DragRacing::Simulation
