/*
 * Gives the upgrade sections their own list presenter type, adding nothing.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CategoryUpgrades.h"

namespace DragRacing::UI {

class CategoryUpgradesListPresenter : public Korrin::UI::ListPresenter<Cars::CategoryUpgrades> {};

} // namespace DragRacing::UI
