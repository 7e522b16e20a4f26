/*
 * Fixes the generic list presenter to window tints, adding no behaviour.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Cars/WindowTransparency.h"

namespace DragRacing::UI {

class WindowTransparencyListPresenter : public Korrin::UI::ListPresenter<WindowTransparency> {};

} // namespace DragRacing::UI
