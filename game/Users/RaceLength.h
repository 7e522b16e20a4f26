#pragma once

#include <cstdint>

namespace DragRacing::Users {

// A map's race length; personal bests are kept per length.
enum class RaceLength : std::int32_t {
    QuarterMile = 0,
    HalfMile = 1,
    Mile = 2,
};

} // namespace DragRacing::Users
