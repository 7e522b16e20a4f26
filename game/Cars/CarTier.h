/*
 * Numbers the car tiers in sequence, D at 0 to X at 5.
 */
#pragma once

#include <cstdint>

namespace DragRacing::Cars {

enum class CarTier : std::int32_t { D = 0, C = 1, B = 2, A = 3, S = 4, X = 5 };

} // namespace DragRacing::Cars
