#pragma once

#include <cstdint>

#include "game/Cars/CategoryUpgrades.h"

namespace DragRacing::Cars {

// A car model's upgrade table, one record per category.
class CarUpgradesData {
public:
    CarUpgradesData();

    CategoryUpgrades Engine;
    CategoryUpgrades Transmission;
    CategoryUpgrades Clutch;
    CategoryUpgrades Intake;
    CategoryUpgrades Suspension;
    CategoryUpgrades Tires;
    CategoryUpgrades Nitro;

    // Any value other than 1 to 6 reads Engine.
    CategoryUpgrades& GetCategory(UpgradeCategory category);
    const CategoryUpgrades& GetCategory(UpgradeCategory category) const;
    // The step from the level to the next one; none when the category lists no such step.
    const UpgradeData* Get(UpgradeCategory category, std::int32_t level) const;
};

} // namespace DragRacing::Cars
