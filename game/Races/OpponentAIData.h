#pragma once

#include <cstdint>

namespace DragRacing {

// The computer driver's settings for one race; a new record holds the defaults.
struct OpponentAIData {
    float PerfectShiftChance = 0.85f;
    float GoodShiftChance = 0.85f;
    float UseNitroChance = 1.0f;
    std::int32_t NitroAfterGear = 2; // a gear index: 2 is third gear
    float NitroMinSpeedKPH = 100.0f;
};

} // namespace DragRacing
