/*
 * Gives the generic list presenter a named type for shared car design part data.
 */
#pragma once

#include <memory>

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarDesignPartData.h"

namespace DragRacing::UI {

class CarDesignPartDataListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Cars::CarDesignPartData>> {};

} // namespace DragRacing::UI
