/*
 * Ties a ride-height entry to the presenter that takes it.
 */
#pragma once

#include "game/Cars/SuspensionHeight.h"
#include "game/UI/ListItemWithPresenter.h"
#include "game/UI/SuspensionHeightPresenter.h"

namespace DragRacing::UI {

// A row of the ride-height list.
class SuspensionHeightListItemPresenter
    : public ListItemWithPresenter<SuspensionHeight, SuspensionHeightPresenter, SuspensionHeightListItemPresenter> {
public:
    // The base receives this class as a template argument, so it can call this without a virtual
    // method.
    static void Hand(SuspensionHeightPresenter& item, const SuspensionHeight& height) { item.SetData(height); }
};

} // namespace DragRacing::UI
