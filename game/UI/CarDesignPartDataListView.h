/*
 * Gives the generic list view a named type for shared car design part data.
 */
#pragma once

#include <memory>

#include "framework/UI/ListView.h"
#include "game/Cars/CarDesignPartData.h"

namespace DragRacing::UI {

class CarDesignPartDataListView : public Korrin::UI::ListView<std::shared_ptr<Cars::CarDesignPartData>> {};

} // namespace DragRacing::UI
