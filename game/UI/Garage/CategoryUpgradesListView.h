/*
 * Gives the upgrade sections their own list view type, adding nothing.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Cars/CategoryUpgrades.h"

namespace DragRacing::UI {

class CategoryUpgradesListView : public Korrin::UI::ListView<Cars::CategoryUpgrades> {};

} // namespace DragRacing::UI
