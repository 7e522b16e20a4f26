/*
 * Gives the list presenter for shared car data a name of its own.
 */
#pragma once

#include <memory>

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarData.h"

namespace DragRacing::UI {

class CarDataListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Cars::CarData>> {};

} // namespace DragRacing::UI
