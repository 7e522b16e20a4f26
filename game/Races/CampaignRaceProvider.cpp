/*
 * Offers the campaign collection whatever car is selected, and an empty list while none is set.
 */
#include "game/Races/CampaignRaceProvider.h"

#include "game/Races/RaceCounters.h"

namespace DragRacing {

RaceCollections CampaignRaceProvider::GetRacesSections(const Cars::CarData* /*selectedCar*/) const
{
    if (!_campaign) return {};
    return {_campaign};
}

} // namespace DragRacing
