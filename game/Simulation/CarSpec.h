#pragma once

#include "engine/core/Curve.h"
#include "game/Simulation/GearRatioList.h"
#include "game/Simulation/WheelDriveType.h"

namespace DragRacing::Simulation {

// The runtime copy of a spec asset. The torque curve is the asset's own object, which outlives
// every simulation built from it.
struct CarSpec {
    float MassBaseKg = 0;
    float WheelRadius = 0;
    WheelDriveType WheelDrive = WheelDriveType::FWD;
    GearRatioList GearRatios;
    float FinalDrive = 0;
    float ShiftLatencyBase = 0;  // s
    float PerfectWindowBase = 0; // s
    float GoodWindowBase = 0;    // s
    float DragEfficiency = 0;
    float NitroFlowBonus = 0;
    float NitroCapacityBase = 0;
    float IdleRpm = 0;
    float RedlineRpm = 0;
    const Engine::Curve* TorqueCurve = nullptr;
    float PowerRefKw = 0;
    float AeroCoefficient = 0;
    float BasicCarPenalty = 0;

    // Torque at an engine speed; 0 without a curve.
    float TorqueAt(float rpm) const { return TorqueCurve ? TorqueCurve->Evaluate(rpm) : 0.0f; }
};

} // namespace DragRacing::Simulation
