#pragma once

#include "game/Simulation/ShiftResult.h"

namespace DragRacing::Simulation {

// One judged shift, as the shift feedback, the tutorials and the quests read it.
struct ShiftEventData {
    ShiftResult Result = ShiftResult::Early;
    float Time = 0;     // race time of the press, s
    int FromGear = 0;   // 0 for the launch engagement, else the one-based gear shifted from
    float FromRpm = 0;  // engine speed at the press
    int Direction = +1; // +1 up, -1 down
};

} // namespace DragRacing::Simulation
