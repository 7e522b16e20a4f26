/*
 * The contract between a car's result presenter and its slot.
 */
#pragma once

#include <memory>

#include "game/Cars/CarData.h"

namespace DragRacing::UI {

// One car's slot of a result window.
class ICarGameResultView {
public:
    virtual ~ICarGameResultView() = default;
    virtual void SetCarData(const std::shared_ptr<Cars::CarData>& carData) = 0;
    virtual void SetWinState(bool winner) = 0;
    virtual void SetRaceTime(float seconds) = 0;
    // Takes both times; useMph decides which one is shown.
    virtual void SetZeroToHundredTime(float zeroToHundred, float zeroToSixty, bool useMph) = 0;
    // The speed is in m/s whichever unit is chosen.
    virtual void SetMaxSpeed(float metresPerSecond, bool useMph) = 0;
};

} // namespace DragRacing::UI
