/*
 * Lists the kinds of value a CarParameter can carry.
 */
#pragma once

#include <cstdint>

namespace DragRacing::Cars {

enum class CarParameterType : std::int32_t { Power = 0, Drag = 1, ShiftTime = 2, Weight = 3, Nitro = 4 };

} // namespace DragRacing::Cars
