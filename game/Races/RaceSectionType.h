/*
 * Kinds of race section; counters and race selection treat Duel separately.
 */
#pragma once

#include <cstdint>

namespace DragRacing::Races {

enum class RaceSectionType : std::int32_t { None = 0, Duel = 1, Tournament = 2, Campaign = 3, Event = 4, Online = 5 };

} // namespace DragRacing::Races
