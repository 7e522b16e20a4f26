#pragma once

#include <string>

#include "game/Simulation/ShiftResult.h"

namespace DragRacing::UI {

// "Early", "Good", "Perfect" or "Late", as the analytics events name a shift's result.
inline std::string ShiftResultName(Simulation::ShiftResult result)
{
    switch (result) {
    case Simulation::ShiftResult::Early: return "Early";
    case Simulation::ShiftResult::Good: return "Good";
    case Simulation::ShiftResult::Perfect: return "Perfect";
    case Simulation::ShiftResult::Late: return "Late";
    }
    return "Early";
}

} // namespace DragRacing::UI
