#pragma once

#include <cstdint>

namespace Korrin::UI {

// Which taps on a list's rows have an effect (flags).
enum class Interations : std::int32_t { None = 0, Select = 1, Deselect = 2, All = 3 };

constexpr bool HasFlag(Interations value, Interations flag)
{
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
}

} // namespace Korrin::UI
