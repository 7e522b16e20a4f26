#pragma once

#include <algorithm>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Where a UI rectangle sits on screen: its pivot in screen pixels, screen pixels per unit of
// its own space on each axis (canvas scale times every local scale above it), and its
// rectangle in its own units, around the pivot.
struct UiFrame {
    Vector2 Origin;
    Vector2 Scale{1, 1};
    Rect Local;

    Vector2 ToScreen(Vector2 local) const { return Origin + Vector2::Scale(local, Scale); }
    Vector2 ToLocal(Vector2 screen) const
    {
        const Vector2 d = screen - Origin;
        return {Scale.x != 0 ? d.x / Scale.x : 0, Scale.y != 0 ? d.y / Scale.y : 0};
    }
    Rect ScreenRect() const
    {
        const Vector2 a = ToScreen(Local.Min()), b = ToScreen(Local.Max());
        return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
};

} // namespace Engine
