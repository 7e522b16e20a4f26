/*
 * Fixes the generic list view's item type to shared packs, adding nothing else.
 */
#pragma once

#include <memory>

#include "framework/UI/ListView.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Shop {

class CarPackListView : public Korrin::UI::ListView<std::shared_ptr<Cars::CarPackData>> {};

} // namespace DragRacing::UI::Shop
