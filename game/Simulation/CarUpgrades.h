#pragma once

#include <cstdint>

namespace DragRacing::Simulation {

// Upgrade points; the derivation clamps each sum to 0..100.
struct CarUpgrades {
    std::int32_t Power = 0;
    std::int32_t Drag = 0;
    std::int32_t Weight = 0;
    std::int32_t Shift = 0;
    std::int32_t Nitro = 0;

    bool operator==(const CarUpgrades&) const = default;
};

} // namespace DragRacing::Simulation
