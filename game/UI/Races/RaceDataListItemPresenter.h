#pragma once

#include <memory>

#include "game/Races/RaceData.h"
#include "game/UI/ListItemWithPresenter.h"
#include "game/UI/Races/RacePresenter.h"

namespace DragRacing::UI {

// A race list row: the race card on it shows the row's race.
class RaceDataListItemPresenter
    : public ListItemWithPresenter<std::shared_ptr<Races::RaceData>, RacePresenter, RaceDataListItemPresenter> {
public:
    static void Hand(RacePresenter& card, const std::shared_ptr<Races::RaceData>& race) { card.SetData(race); }
};

} // namespace DragRacing::UI
