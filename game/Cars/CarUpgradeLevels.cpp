/*
 * Reads and copies a car's upgrade record by category; Get leaves the lookup to ByCategory, and
 * JoinedLevels goes through Get in the order of UpgradeCategories.
 */
#include "game/Cars/CarUpgradeLevels.h"

namespace DragRacing {

CarUpgradeLevelData& CarUpgradeLevels::Get(Cars::UpgradeCategory category) { return Cars::ByCategory(*this, category); }

const CarUpgradeLevelData& CarUpgradeLevels::Get(Cars::UpgradeCategory category) const
{
    return Cars::ByCategory(*this, category);
}

std::shared_ptr<CarUpgradeLevels> CarUpgradeLevels::Copy(const CarUpgradeLevels& source)
{
    // The records are held by value, so the copy constructor shares none of them.
    return std::make_shared<CarUpgradeLevels>(source);
}

std::string CarUpgradeLevels::JoinedLevels() const
{
    std::string text;
    for (const auto& info : Cars::UpgradeCategories) {
        if (!text.empty()) text += ",";
        text += std::to_string(Get(info.Category).Level);
    }
    return text;
}

} // namespace DragRacing
