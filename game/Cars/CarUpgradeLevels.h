#pragma once

#include <memory>
#include <string>

#include "game/Cars/CarUpgradeLevelData.h"
#include "game/Cars/UpgradeCategory.h"

namespace DragRacing {

class CarUpgradeLevels {
public:
    static constexpr int SerializeVersion = 0;

    CarUpgradeLevelData Engine;
    CarUpgradeLevelData Transmission;
    CarUpgradeLevelData Clutch;
    CarUpgradeLevelData Intake;
    CarUpgradeLevelData Suspension;
    CarUpgradeLevelData Tires;
    CarUpgradeLevelData Nitro;

    // Any value other than 1 to 6 gives the Engine record.
    CarUpgradeLevelData& Get(Cars::UpgradeCategory category);
    const CarUpgradeLevelData& Get(Cars::UpgradeCategory category) const;
    // A deep copy: changing it never changes the source.
    static std::shared_ptr<CarUpgradeLevels> Copy(const CarUpgradeLevels& source);
    // The seven levels in category order joined by "," (the balancing aid's logs).
    std::string JoinedLevels() const;
};

} // namespace DragRacing
