#include "game/Cars/CarUpgradeLevels.h"

namespace DragRacing {

CarUpgradeLevelData& CarUpgradeLevels::Get(Cars::UpgradeCategory category)
{
    return const_cast<CarUpgradeLevelData&>(static_cast<const CarUpgradeLevels&>(*this).Get(category));
}

const CarUpgradeLevelData& CarUpgradeLevels::Get(Cars::UpgradeCategory category) const
{
    switch (category) {
    case Cars::UpgradeCategory::Transmission: return Transmission;
    case Cars::UpgradeCategory::Clutch: return Clutch;
    case Cars::UpgradeCategory::Intake: return Intake;
    case Cars::UpgradeCategory::Suspension: return Suspension;
    case Cars::UpgradeCategory::Tires: return Tires;
    case Cars::UpgradeCategory::Nitro: return Nitro;
    default: return Engine;
    }
}

std::shared_ptr<CarUpgradeLevels> CarUpgradeLevels::Copy(const CarUpgradeLevels& source)
{
    return std::make_shared<CarUpgradeLevels>(source);
}

} // namespace DragRacing
