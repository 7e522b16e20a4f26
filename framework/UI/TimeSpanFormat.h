/*
 * Bit flags for picking units, and the two functions that combine and test them: Days | Seconds is
 * 9, and HasFlag(9, Hours) is 9 & 2 = 0, false.
 */
#pragma once

#include <cstdint>

namespace Korrin::UI {

// Which units a countdown may use (flags).
enum class TimeSpanFormat : std::int32_t { None = 0, Days = 1, Hours = 2, Minutes = 4, Seconds = 8 };

constexpr TimeSpanFormat operator|(TimeSpanFormat a, TimeSpanFormat b)
{
    return static_cast<TimeSpanFormat>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(TimeSpanFormat value, TimeSpanFormat flag)
{
    // One shared bit is enough when flag combines several; None never matches.
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Korrin::UI
