#pragma once

#include <memory>

#include "game/Cars/CarData.h"

namespace DragRacing::UI {

// One car's race, as the result windows show it.
struct CarGameResult {
    bool IsWinner = false;
    std::shared_ptr<Cars::CarData> CarData;
    float RaceTime = 0;           // s over the race distance
    float ZeroToHundredTime = 0;  // s when first faster than 100 km/h; 0 when never
    float ZeroToSixtyTime = 0;    // s when first faster than 60 mph; 0 when never
    float MaxSpeed = 0;           // m/s
};

} // namespace DragRacing::UI
