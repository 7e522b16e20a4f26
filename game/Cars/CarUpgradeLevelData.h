#pragma once

#include <cstdint>

#include "engine/core/DateTime.h"

namespace DragRacing {

// One category's bought steps, and from when its next step may be bought.
class CarUpgradeLevelData {
public:
    std::int32_t Level = 0;
    Engine::DateTime Installed;
};

} // namespace DragRacing
