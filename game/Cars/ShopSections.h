#pragma once

#include <cstdint>

namespace DragRacing {

// The shop section a pack is listed in. TierX came last, hence its value.
enum class ShopSections : std::int32_t {
    None = -1, TierS = 0, TierA = 1, TierB = 2, TierC = 3, TierD = 4, Extras = 5, Paint = 6, Wheels = 7, Decals = 8,
    Neons = 9, Cockpits = 10, Avatar = 11, Cars = 12, Currencies = 13, Featured = 14, Roofracks = 15, TierX = 16,
};

} // namespace DragRacing
