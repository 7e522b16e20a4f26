#pragma once

#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "game/Simulation/CarSpec.h"
#include "game/Simulation/WheelDriveType.h"

namespace DragRacing::Simulation {

// The physical constants of one car model, as content. A new asset holds the default car.
class CarSpecAsset {
public:
    CarSpecAsset();

    CarSpec ToRuntimeSpec() const;
    // Every field back to its default except dragEfficiency, which keeps its value.
    void ResetToDefaults();

    static Engine::Curve DefaultTorqueCurve();

    float massBaseKg = 1200;
    float wheelRadius = 0.31f;
    WheelDriveType wheelDrive = WheelDriveType::FWD;
    std::vector<float> gearRatios{12.2f, 8.1f, 5.9f, 4.6f, 3.8f};
    float finalDrive = 3.91f;
    float shiftLatencyBase = 0.25f;
    float perfectWindowBaseMs = 30;
    float goodWindowBaseMs = 80;
    float dragEfficiency = 1;
    float nitroFlowBonus = 0.15f;
    float powerRefKw = 150;
    float idleRpm = 950;
    float redlineRpm = 7000;
    Engine::Curve torqueCurve;
    std::string engineSoundClip; // asset key; empty for none
    float aeroCoefficient = 1.3f;
    float basicCarPenalty = 0.85f;
    int simulatedBasePowerIndex = 0;
    std::string simulatedBaseDebug;
    int simulatedUpgradedPowerIndex = 0;
    std::string simulatedUpgradedDebug;
    int simulatedNitroUpgradedPowerIndex = 0;
    std::string simulatedNitroUpgradedDebug;
};

} // namespace DragRacing::Simulation
