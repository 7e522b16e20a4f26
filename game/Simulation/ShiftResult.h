/*
 * Gives the verdicts on a shift or launch fixed integer values.
 */
#pragma once

#include <cstdint>

namespace DragRacing::Simulation {

enum class ShiftResult : std::int32_t { Early = 0, Good = 1, Perfect = 2, Late = 3 };

} // namespace DragRacing::Simulation
