#pragma once

#include <cstdint>
#include <string>

#include "game/Cars/CarData.h"
#include "game/Cars/CarUpgradeLevels.h"
#include "game/Simulation/CarSpecAsset.h"

namespace DragRacing {

// Rates a car by running the race physics offline: alone, perfect launch, every shift at its
// target, nitro from third gear; the time maps to 100 + 550 × (16 − t) / 6, truncated.
class PowerIndexSimulation {
public:
    static constexpr float RACE_DISTANCE = 402;
    // A car that cannot cover the distance (no torque, no gears) stops here and is rated by it.
    static constexpr float MAX_SIMULATED_SECONDS = 120;

    // The car must have an entity with a spec asset (a car without one rates at the time bound).
    std::int32_t ComputePowerIndex(const Cars::CarData& carData, std::string& debug,
                                   const CarUpgradeLevels* overrideUpgrades = nullptr) const;
    // The index a run time maps to, truncated toward zero.
    static std::int32_t IndexForTime(float t);
    // The spec asset's three previews: no upgrades, everything but nitro, everything.
    static void EditorTest(const std::shared_ptr<Simulation::CarSpecAsset>& asset);
};

} // namespace DragRacing
