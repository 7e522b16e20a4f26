#pragma once

#include <cstdint>

#include "game/Simulation/ShiftResult.h"

namespace DragRacing::Simulation {

// The mutable state of one car; every context copy points at the same one.
class CarState {
public:
    float Time = 0;  // s since the start signal
    float Pos = 0;   // m
    float Vel = 0;   // m/s
    float Accel = 0; // m/s²
    float RPM = 0;
    std::int32_t Gear = 0; // 0 is first gear
    bool NitroActive = false;
    float NitroLeft = 0; // s
    float NitroProgress = 0;
    float WheelSlip = 0;
    float LaunchSpin = 0;
    bool InShiftLatency = false;
    bool IsStaging = false;
    bool ApplyLaunchShift = false;
    ShiftResult LaunchShiftResult = ShiftResult::Early;
    float LaunchRPM = 0;
    float TargetRPM = 0;
    float PerfectWidthRPM = 0;
    float GoodWidthRPM = 0;
    bool ShowZones = false;
};

} // namespace DragRacing::Simulation
