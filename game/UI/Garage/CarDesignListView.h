/*
 * Gives the list view for shared car designs its own type.
 */
#pragma once

#include <memory>

#include "framework/UI/ListView.h"
#include "game/Cars/CarDesign.h"

namespace DragRacing::UI {

class CarDesignListView : public Korrin::UI::ListView<std::shared_ptr<Cars::CarDesign>> {};

} // namespace DragRacing::UI
