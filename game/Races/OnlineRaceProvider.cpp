/*
 * Finds the online collection by handing its tier table to the shared ForSelectedTier lookup.
 */
#include "game/Races/OnlineRaceProvider.h"

#include "game/Races/RaceCounters.h"

namespace DragRacing {

RaceCollections OnlineRaceProvider::GetRacesSections(const Cars::CarData* selectedCar) const
{
    return ForSelectedTier(_data, selectedCar);
}

} // namespace DragRacing
