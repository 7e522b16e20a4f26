#pragma once

#include <memory>
#include <vector>

#include "game/Races/RaceCollectionData.h"

namespace DragRacing::Races {

// A tier's car tournaments, open once the linked tournament (when there is one) is finished.
struct CarTournamentsData {
    std::shared_ptr<RaceCollectionData> LinkedTournament;
    std::vector<std::shared_ptr<RaceCollectionData>> Races;
};

} // namespace DragRacing::Races
