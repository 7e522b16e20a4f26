/*
 * Lists the unfinished tournament collections of every tier the garage has a car for, in the fixed
 * tier order and whatever car is selected.
 */
#include "game/Races/CarTournamentRaceProvider.h"

#include "game/Races/RaceCounters.h"

namespace DragRacing::Races {

RaceCollections CarTournamentRaceProvider::GetRacesSections(const Cars::CarData* /*selectedCar*/) const
{
    RaceCollections sections;
    for (Cars::CarTier tier : CarTiersInOrder) {
        auto found = _data.find(tier);
        if (found == _data.end() || !IsTierValid(tier)) continue;
        const auto& entry = found->second;
        // A linked tournament has to be finished first; until then the whole tier is left out.
        if (entry.LinkedTournament && !RaceCounters::IsFinished(*entry.LinkedTournament)) continue;
        for (const auto& collection : entry.Races)
            if (collection && !RaceCounters::IsFinished(*collection)) sections.push_back(collection);
    }
    return sections;
}

} // namespace DragRacing::Races
