/*
 * Gives the list presenter for shared car designs a name of its own.
 */
#pragma once

#include <memory>

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarDesign.h"

namespace DragRacing::UI {

class CarDesignListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Cars::CarDesign>> {};

} // namespace DragRacing::UI
