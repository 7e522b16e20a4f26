/*
 * Takes a judged shift for display, with the launch told apart by a flag.
 */
#pragma once

#include "game/Simulation/ShiftResult.h"

namespace DragRacing::UI {

class IShiftFeedbackView {
public:
    virtual ~IShiftFeedbackView() = default;
    virtual void ShowResult(Simulation::ShiftResult result, bool launch) = 0;
};

} // namespace DragRacing::UI
