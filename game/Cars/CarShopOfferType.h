#pragma once

#include <cstdint>

namespace DragRacing::Services {

// Pack: bought through the pack's price. IAP: a real-money offer. Currency: a bundle bought
// with in-game currency at the offer's own price.
enum class CarShopOfferType : std::int32_t { Pack = 0, IAP = 1, Currency = 2 };

} // namespace DragRacing::Services
