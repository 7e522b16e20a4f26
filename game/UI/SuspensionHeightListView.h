/*
 * Fixes the framework's list view to ride heights, otherwise unchanged.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Cars/SuspensionHeight.h"

namespace DragRacing::UI {

class SuspensionHeightListView : public Korrin::UI::ListView<SuspensionHeight> {};

} // namespace DragRacing::UI
