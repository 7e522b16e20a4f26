/*
 * Fixes the generic list presenter's item type to shared packs and adds nothing else.
 */
#pragma once

#include <memory>

#include "framework/UI/ListPresenter.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Shop {

class CarPackListPresenter : public Korrin::UI::ListPresenter<std::shared_ptr<Cars::CarPackData>> {};

} // namespace DragRacing::UI::Shop
