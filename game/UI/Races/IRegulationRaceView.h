#pragma once

#include <memory>

#include "game/UI/Races/IRaceCategoryView.h"

namespace DragRacing::UI {

// The regulation races: a list that starts a race on the first tap.
class IRegulationRaceView {
public:
    virtual ~IRegulationRaceView() = default;
    virtual void SetRaces(const std::shared_ptr<RaceList>& races) = 0;
};

} // namespace DragRacing::UI
