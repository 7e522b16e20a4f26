#pragma once

#include <cstdint>
#include <string>

#include "game/Races/OpponentAIData.h"
#include "game/Users/RaceLength.h"

namespace DragRacing::UI {

// The arithmetic the race cards show, kept apart from the widgets so it can be read at once.
struct RaceCardText final {
    // "-{0}" with the cost.
    static std::string Cost(std::int32_t cost);
    // "{0}% Completed" with progress x 100 taken to the nearest whole number, halves to even.
    static std::string Progress(float progress);
    // "1/4 Mile", "1/2 Mile", "1 Mile"; any other value the empty text.
    static std::string Length(Users::RaceLength length);
    // 0 when the player's car is far stronger than the opponent, 3 when the opponent is stronger.
    // An opponent that shifts perfectly at least 85% of the time counts with its full power
    // index, one that never does with half of it.
    static int Difficulty(std::int32_t playerPowerIndex, std::int32_t opponentPowerIndex, const OpponentAIData* ai);
};

} // namespace DragRacing::UI
