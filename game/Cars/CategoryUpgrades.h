#pragma once

#include <vector>

#include "game/Cars/UpgradeCategory.h"
#include "game/Cars/UpgradeData.h"

namespace DragRacing::Cars {

// Entry i is the step from level i to level i + 1.
struct CategoryUpgrades {
    UpgradeCategory Category = UpgradeCategory::Engine;
    std::vector<UpgradeData> Upgrades;
};

} // namespace DragRacing::Cars
