/*
 * Lists the tournament collections to offer, in the order of CarTiersInOrder. Tiers without a
 * collection, invalid tiers and finished collections are skipped, and the selected car has no
 * influence.
 */
#include "game/Races/TournamentRaceProvider.h"

#include "game/Races/RaceCounters.h"

namespace DragRacing::Races {

RaceCollections TournamentRaceProvider::GetRacesSections(const Cars::CarData* /*selectedCar*/) const
{
    RaceCollections sections;
    for (Cars::CarTier tier : CarTiersInOrder) {
        auto found = _data.find(tier);
        if (found == _data.end() || !found->second) continue;
        if (IsTierValid(tier) && !RaceCounters::IsFinished(*found->second)) sections.push_back(found->second);
    }
    return sections;
}

} // namespace DragRacing::Races
