#pragma once

#include "game/Races/BaseRaceProvider.h"

namespace DragRacing {

// Duels: the collection of the selected car's tier.
class DuelRaceProvider final : public BaseRaceProvider {
public:
    RaceCollections GetRacesSections(const Cars::CarData* selectedCar) const override;

    // Set by the scene builder.
    Races::CarTierRaceCollectionDataDictionary _data;
};

} // namespace DragRacing
