#pragma once

#include <memory>

#include "game/Races/RaceSection.h"
#include "game/UI/ListItemWithPresenter.h"
#include "game/UI/Races/RaceSectionPresenter.h"

namespace DragRacing::UI {

// A section list row: the section card on it shows the row's section.
class RaceSectionListItemPresenter
    : public ListItemWithPresenter<std::shared_ptr<RaceSection>, RaceSectionPresenter, RaceSectionListItemPresenter> {
public:
    static void Hand(RaceSectionPresenter& card, const std::shared_ptr<RaceSection>& section) { card.SetData(section); }
};

} // namespace DragRacing::UI
