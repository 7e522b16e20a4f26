#pragma once

#include "game/Races/BaseRaceProvider.h"

namespace DragRacing {

// The campaign: its one collection.
class CampaignRaceProvider final : public BaseRaceProvider {
public:
    RaceCollections GetRacesSections(const Cars::CarData* selectedCar) const override;

    // Set by the scene builder.
    std::shared_ptr<Races::RaceCollectionData> _campaign;
};

} // namespace DragRacing
