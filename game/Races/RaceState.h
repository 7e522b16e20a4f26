/*
 * Defines the phases of a race, numbered from none to finished.
 */
#pragma once

#include <cstdint>

namespace DragRacing {

enum class RaceState : std::int32_t { None = 0, Staging = 1, Started = 2, Finished = 3 };

} // namespace DragRacing
