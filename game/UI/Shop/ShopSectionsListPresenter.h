#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::UI::Shop {

// A row of shop tabs or sub-tabs.
class ShopSectionsListPresenter : public Korrin::UI::ListPresenter<ShopSections> {};

} // namespace DragRacing::UI::Shop
