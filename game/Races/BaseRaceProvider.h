#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/Cars/CarData.h"
#include "game/Races/CarTierRaceCollectionDataDictionary.h"
#include "game/Races/RaceCollectionData.h"

namespace DragRacing {

using RaceCollections = std::vector<std::shared_ptr<Races::RaceCollectionData>>;

// Lists the race collections one section of the race selection offers for the selected car.
class BaseRaceProvider : public Engine::Component {
public:
    virtual RaceCollections GetRacesSections(const Cars::CarData* selectedCar) const = 0;

protected:
    // The garage holds a car of the tier (false without a garage).
    static bool IsTierValid(Cars::CarTier tier);
    // The collection of the selected car's tier, when the car has a tier and the dictionary one for it.
    static RaceCollections ForSelectedTier(const Races::CarTierRaceCollectionDataDictionary& data, const Cars::CarData* selectedCar);
};

} // namespace DragRacing
