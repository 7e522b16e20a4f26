#pragma once

#include <cstdint>

namespace DragRacing::Cars {

// The numbers travel in the leaderboard car record and the profile custom data.
enum class CarDesignLayers : std::int32_t {
    shadow = 0, body = 1, chassis = 2, windows = 3, interior = 4, cage = 5, side_mirrors = 6, front_bumper = 7,
    rear_bumper = 8, front_arch = 9, rear_arch = 10, side_skirt = 11, front_lip = 12, rear_lip = 13, rear_wing = 14,
    extras = 15, decals = 16, front_rims = 17, front_tires = 18, colors = 19, rear_rims = 20, rear_tires = 21,
    neon = 22, roof_rack = 23,
};

// The layer's content name ("front_bumper"), empty for a number outside the list.
inline const char* CarDesignLayerName(CarDesignLayers layer)
{
    constexpr const char* names[] = {
        "shadow", "body", "chassis", "windows", "interior", "cage", "side_mirrors", "front_bumper",
        "rear_bumper", "front_arch", "rear_arch", "side_skirt", "front_lip", "rear_lip", "rear_wing", "extras",
        "decals", "front_rims", "front_tires", "colors", "rear_rims", "rear_tires", "neon", "roof_rack",
    };
    const auto index = static_cast<std::int32_t>(layer);
    return index >= 0 && index < 24 ? names[index] : "";
}

} // namespace DragRacing::Cars
