#pragma once

#include <memory>

#include "framework/UI/ListDataModel.h"
#include "game/Races/RaceSection.h"

namespace DragRacing::UI {

using RaceSectionList = Korrin::UI::ListDataModel<std::shared_ptr<RaceSection>>;

// The race selection window: one card per section open to the selected car.
class ISelectRaceView {
public:
    virtual ~ISelectRaceView() = default;
    virtual void SetSections(const std::shared_ptr<RaceSectionList>& sections) = 0;
};

} // namespace DragRacing::UI
