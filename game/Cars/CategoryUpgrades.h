#pragma once

#include <vector>

#include "game/Cars/UpgradeCategory.h"
#include "game/Cars/UpgradeData.h"

namespace DragRacing::Cars {

// Entry i is the step from level i to level i + 1.
struct CategoryUpgrades {
    UpgradeCategory Category = UpgradeCategory::Engine;
    std::vector<UpgradeData> Upgrades;

    // A car lists each category once, so the category names the section.
    bool operator==(const CategoryUpgrades& other) const { return Category == other.Category; }
};

} // namespace DragRacing::Cars
