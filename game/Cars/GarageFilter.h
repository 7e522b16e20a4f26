#pragma once

#include <cstdint>

namespace DragRacing::Services {

// The garage's sort orders.
enum class GarageFilter : std::int32_t { PowerIndex = 0, Class = 1, Alphabetically = 2 };

} // namespace DragRacing::Services
