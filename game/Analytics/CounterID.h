#pragma once

#include <cstdint>

namespace DragRacing::Analytics {

// The persistent analytics counters. Saved by number, so a number this build does not know
// still travels through a save.
enum class CounterID : std::int32_t {
    RacesStarted = 0,
    RacesWon = 1,
    RacesLost = 2,
    PacksBought = 3,
    UpgradesBought = 4,
    OffersBought = 5,
    PartsEquipped = 6,
    QuestsClaimed = 7,
};

} // namespace DragRacing::Analytics
