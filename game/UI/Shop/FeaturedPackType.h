#pragma once

#include <cstdint>

namespace DragRacing::UI::Shop {

// The layouts of a featured offer card.
enum class FeaturedPackType : std::int32_t { IAP = 0, Pack = 1, Car = 2, Currency = 3 };

} // namespace DragRacing::UI::Shop
