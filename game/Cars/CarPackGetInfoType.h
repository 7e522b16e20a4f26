#pragma once

#include <cstdint>

namespace DragRacing::Cars {

// Where a pack is obtained. TrophyRoad, DailyLogin and IAP packs are never bought with in-game
// currency from the pack screen.
enum class CarPackGetInfoType : std::int32_t { None = 0, Shop = 1, TrophyRoad = 2, DailyLogin = 3, IAP = 4 };

} // namespace DragRacing::Cars
