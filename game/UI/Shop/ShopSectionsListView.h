/*
 * Names the framework's list view as used for shop sections.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::UI::Shop {

class ShopSectionsListView : public Korrin::UI::ListView<ShopSections> {};

} // namespace DragRacing::UI::Shop
