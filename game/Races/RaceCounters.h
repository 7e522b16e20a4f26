#pragma once

#include <cstdint>

#include "framework/RPG/RPGAttributesComponent.h"
#include "game/Races/RaceCollectionData.h"

namespace DragRacing::Races {

// Reads a collection's progress counter from the account's attributes.
class RaceCounters final {
public:
    // The attributes of the account actor registered in the Application scope, or none.
    static Korrin::RPG::RPGAttributesComponent* AccountAttributes();
    // The counter's current value; 0 without a counter attribute or attributes.
    static float CounterValue(const RaceCollectionData& collection, const Korrin::RPG::RPGAttributesComponent* attributes);
    // The integer part of the counter, never below 0 (a damaged save can't point before the first race).
    static std::int32_t CounterIndex(const RaceCollectionData& collection, const Korrin::RPG::RPGAttributesComponent* attributes);
    // Not a duel, the attributes exist, and the counter has reached the number of races.
    static bool IsFinished(const RaceCollectionData& collection);
};

} // namespace DragRacing::Races
