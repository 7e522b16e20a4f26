/*
 * Gives the list view for shared car data its own type.
 */
#pragma once

#include <memory>

#include "framework/UI/ListView.h"
#include "game/Cars/CarData.h"

namespace DragRacing::UI {

class CarDataListView : public Korrin::UI::ListView<std::shared_ptr<Cars::CarData>> {};

} // namespace DragRacing::UI
