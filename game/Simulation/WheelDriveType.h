/*
 * Gives the three drive layouts fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace DragRacing::Simulation {

enum class WheelDriveType : std::int32_t { FWD = 0, RWD = 1, AWD = 2 };

} // namespace DragRacing::Simulation
