#pragma once

#include "game/Races/BaseRaceProvider.h"

namespace DragRacing::Races {

// Tournaments: each unfinished collection of a tier the player owns a car of.
class TournamentRaceProvider final : public BaseRaceProvider {
public:
    RaceCollections GetRacesSections(const Cars::CarData* selectedCar) const override;

    // Set by the scene builder.
    CarTierRaceCollectionDataDictionary _data;
};

} // namespace DragRacing::Races
