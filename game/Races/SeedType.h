#pragma once

#include <cstdint>

namespace DragRacing::Races {

// How a race's seed is formed: its fixed offset alone, or plus the regulation race seed.
enum class SeedType : std::int32_t { FixedSeed = 0, RegulationRaceSeed = 1 };

} // namespace DragRacing::Races
