/*
 * Fixes the generic list view to window tints, adding no behaviour.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Cars/WindowTransparency.h"

namespace DragRacing::UI {

class WindowTransparencyListView : public Korrin::UI::ListView<WindowTransparency> {};

} // namespace DragRacing::UI
