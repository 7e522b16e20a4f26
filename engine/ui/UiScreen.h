#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

// The screen as the UI sees it: Screen's size and safe area, except that a minimised window
// (0x0) keeps the last good values, so nothing that divides by them breaks.
class UiScreen final {
public:
    static Vector2 Size();
    static Rect SafeArea();
};

} // namespace Engine
