/*
 * Looks up upgrade steps by category; the constructor first writes each record's own category into
 * it.
 */
#include "game/Cars/CarUpgradesData.h"

namespace DragRacing::Cars {

CarUpgradesData::CarUpgradesData()
{
    for (const auto& info : UpgradeCategories) GetCategory(info.Category).Category = info.Category;
}

CategoryUpgrades& CarUpgradesData::GetCategory(UpgradeCategory category) { return ByCategory(*this, category); }

const CategoryUpgrades& CarUpgradesData::GetCategory(UpgradeCategory category) const { return ByCategory(*this, category); }

const UpgradeData* CarUpgradesData::Get(UpgradeCategory category, std::int32_t level) const
{
    const auto& steps = GetCategory(category).Upgrades;
    // With three steps, levels 0 to 2 give a step, while 3 or a negative level gives null.
    if (level < 0 || level >= static_cast<std::int32_t>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(level)];
}

} // namespace DragRacing::Cars
