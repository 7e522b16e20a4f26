#pragma once

#include <optional>
#include <vector>

#include "game/Cars/CarParameter.h"
#include "game/Cars/CarUpgradeLevels.h"
#include "game/Cars/CarUpgradesData.h"
#include "game/Simulation/CarDerived.h"
#include "game/Simulation/CarSpecAsset.h"
#include "game/Simulation/CarUpgrades.h"

namespace DragRacing::Simulation {

// Spec plus installed upgrade points gives the car's effective values.
class CarDerivedBuilder final {
public:
    // A missing upgrade table or missing levels count as no upgrades.
    static CarDerived Build(const CarSpecAsset& spec, const Cars::CarUpgradesData* upgrades, const CarUpgradeLevels* levels);
    static CarUpgrades ComputeUpgrades(const Cars::CarUpgradesData* upgrades, const CarUpgradeLevels* levels);
    static void IncreaseUpgrades(const Cars::CategoryUpgrades& category, const CarUpgradeLevelData& level, CarUpgrades& points);
    // Power, Drag, ShiftTime, Weight, truncated, with deltas toward the next levels when given.
    static std::vector<Cars::CarParameter> BuildCarParams(const CarSpecAsset& spec, const Cars::CarUpgradesData* upgrades,
                                                          const CarUpgradeLevels* current, const CarUpgradeLevels* next);
};

} // namespace DragRacing::Simulation
