#pragma once

#include <memory>

#include "framework/UI/ListDataModel.h"
#include "game/Cars/CarTier.h"
#include "game/Races/RaceCollectionData.h"
#include "game/Races/RaceData.h"

namespace DragRacing {
class CarEntity;
}

namespace DragRacing::UI {

using RaceList = Korrin::UI::ListDataModel<std::shared_ptr<Races::RaceData>>;

// A race category window: the section's header, its open races, the chosen race's large card
// and whether the selected car meets the race's requirement (panel 0) or not (panel 1).
class IRaceCategoryView {
public:
    virtual ~IRaceCategoryView() = default;
    virtual void SetRace(const std::shared_ptr<Races::RaceData>& race) = 0;
    virtual void SetRaces(const std::shared_ptr<RaceList>& races) = 0;
    virtual void SetRaceCollection(const std::shared_ptr<Races::RaceCollectionData>& collection) = 0;
    virtual void SetPanelState(int state) = 0;
    virtual void SetRequirements(Cars::CarTier tier, const std::shared_ptr<CarEntity>& car) = 0;
};

} // namespace DragRacing::UI
