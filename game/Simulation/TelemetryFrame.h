/*
 * One telemetry sample as plain values, zero or false until MakeFrame fills it from the car state
 * and context.
 */
#pragma once

namespace DragRacing::Simulation {

struct TelemetryFrame {
    float Time = 0, Pos = 0, Vel = 0, Accel = 0, RPM = 0;
    int Gear = 0;
    bool Throttle = false, NitroActive = false, InShiftLatency = false;
    float DesiredForce = 0, RealForce = 0, Fmax = 0, WheelSlip = 0, NitroLeft = 0;
};

} // namespace DragRacing::Simulation
