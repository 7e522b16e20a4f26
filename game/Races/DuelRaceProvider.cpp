/*
 * Finds the duel collection by handing its tier table to the shared ForSelectedTier lookup.
 */
#include "game/Races/DuelRaceProvider.h"

#include "game/Races/RaceCounters.h"

namespace DragRacing {

RaceCollections DuelRaceProvider::GetRacesSections(const Cars::CarData* selectedCar) const
{
    return ForSelectedTier(_data, selectedCar);
}

} // namespace DragRacing
