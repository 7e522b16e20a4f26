#pragma once

#include "game/Races/CarTierCarTournamentsDataDictionary.h"
#include "game/Races/BaseRaceProvider.h"

namespace DragRacing::Races {

// Car tournaments: the unfinished collections of owned tiers whose linked tournament is done.
class CarTournamentRaceProvider final : public BaseRaceProvider {
public:
    RaceCollections GetRacesSections(const Cars::CarData* selectedCar) const override;

    // Set by the scene builder.
    CarTierCarTournamentsDataDictionary _data;
};

} // namespace DragRacing::Races
