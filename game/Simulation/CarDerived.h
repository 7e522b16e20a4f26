#pragma once

namespace DragRacing::Simulation {

// What the spec and the upgrade levels make of a car.
struct CarDerived {
    float EnginePowerEff_kW = 0;
    float DrivelineEfficiency = 0;
    float MassEffKg = 0;
    float ShiftLatency = 0; // s
    float PerfectWinS = 0;
    float GoodWinS = 0;
    float NitroCapacitySec = 0;
};

} // namespace DragRacing::Simulation
