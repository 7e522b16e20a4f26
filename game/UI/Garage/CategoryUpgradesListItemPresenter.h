#pragma once

#include "game/Cars/CategoryUpgrades.h"
#include "game/UI/Garage/UpgradeSectionInfoPresenter.h"
#include "game/UI/ListItemWithPresenter.h"

namespace DragRacing::UI {

// A row of the upgrades list: the section widget on it shows the row's category.
class CategoryUpgradesListItemPresenter
    : public ListItemWithPresenter<Cars::CategoryUpgrades, UpgradeSectionInfoPresenter, CategoryUpgradesListItemPresenter> {
public:
    static void Hand(UpgradeSectionInfoPresenter& section, const Cars::CategoryUpgrades& upgrades) { section.SetCategoryUpgrades(upgrades); }
};

} // namespace DragRacing::UI
