/*
 * Fixes the framework's list presenter to ride heights and adds nothing.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Cars/SuspensionHeight.h"

namespace DragRacing::UI {

class SuspensionHeightListPresenter : public Korrin::UI::ListPresenter<SuspensionHeight> {};

} // namespace DragRacing::UI
