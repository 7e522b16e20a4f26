#pragma once

#include "game/Races/BaseRaceProvider.h"

namespace DragRacing {

// Online races: the collection of the selected car's tier.
class OnlineRaceProvider final : public BaseRaceProvider {
public:
    RaceCollections GetRacesSections(const Cars::CarData* selectedCar) const override;

    // Set by the scene builder.
    Races::CarTierRaceCollectionDataDictionary _data;
};

} // namespace DragRacing
