#include "game/Cars/CarUpgradesData.h"

namespace DragRacing::Cars {

CarUpgradesData::CarUpgradesData()
{
    for (int i = 0; i < UpgradeCategoryCount; ++i) GetCategory(static_cast<UpgradeCategory>(i)).Category = static_cast<UpgradeCategory>(i);
}

CategoryUpgrades& CarUpgradesData::GetCategory(UpgradeCategory category)
{
    return const_cast<CategoryUpgrades&>(static_cast<const CarUpgradesData&>(*this).GetCategory(category));
}

const CategoryUpgrades& CarUpgradesData::GetCategory(UpgradeCategory category) const
{
    switch (category) {
    case UpgradeCategory::Transmission: return Transmission;
    case UpgradeCategory::Clutch: return Clutch;
    case UpgradeCategory::Intake: return Intake;
    case UpgradeCategory::Suspension: return Suspension;
    case UpgradeCategory::Tires: return Tires;
    case UpgradeCategory::Nitro: return Nitro;
    default: return Engine;
    }
}

const UpgradeData* CarUpgradesData::Get(UpgradeCategory category, std::int32_t level) const
{
    const auto& steps = GetCategory(category).Upgrades;
    if (level < 0 || level >= static_cast<std::int32_t>(steps.size())) return nullptr;
    return &steps[static_cast<std::size_t>(level)];
}

} // namespace DragRacing::Cars
