#pragma once

#include <cstdint>

#include "framework/Core/MinMaxInt.h"
#include "game/Cars/CarUpgradeLevels.h"
#include "game/Cars/UpgradeCategory.h"

namespace DragRacing {

// The computer car's upgrade level range per category.
struct OpponentUpgradesData {
    Korrin::Core::MinMaxInt Engine;
    Korrin::Core::MinMaxInt Transmission;
    Korrin::Core::MinMaxInt Clutch;
    Korrin::Core::MinMaxInt Intake;
    Korrin::Core::MinMaxInt Suspension;
    Korrin::Core::MinMaxInt Tires;
    Korrin::Core::MinMaxInt Nitro;

    // Seeds the shared generator, then draws each category's level in category order.
    CarUpgradeLevels ToCarUpgradeLevels(std::int32_t seed) const;

    const Korrin::Core::MinMaxInt& Get(Cars::UpgradeCategory category) const;
};

} // namespace DragRacing
