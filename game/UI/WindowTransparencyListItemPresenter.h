/*
 * Binds the generic list row to window tints and their presenter.
 */
#pragma once

#include "game/Cars/WindowTransparency.h"
#include "game/UI/ListItemWithPresenter.h"
#include "game/UI/WindowTransparencyPresenter.h"

namespace DragRacing::UI {

// A row of the window-tint list.
class WindowTransparencyListItemPresenter
    : public ListItemWithPresenter<WindowTransparency, WindowTransparencyPresenter, WindowTransparencyListItemPresenter> {
public:
    // Static hook that passes the row's tint on; the presenter then picks the icon.
    static void Hand(WindowTransparencyPresenter& item, const WindowTransparency& tint) { item.SetData(tint); }
};

} // namespace DragRacing::UI
