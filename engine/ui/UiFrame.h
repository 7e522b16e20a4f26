#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace Engine {

// Where a UI rectangle sits on screen: its pivot in screen pixels, screen pixels per unit of
// its own space on each axis (canvas scale times every local scale above it), and its
// rectangle in its own units, around the pivot. Angle is how far its own and its parents'
// rotations about the screen's normal turn the places of its children (degrees,
// counter-clockwise); its own rectangle is drawn turned by the graphic itself.
struct UiFrame {
    Vector2 Origin;
    Vector2 Scale{1, 1};
    Rect Local;
    float Angle = 0;

    // Where a point of this space lands on screen once the space's turn is applied.
    Vector2 ToScreenTurned(Vector2 local) const
    {
        const Vector2 d = Vector2::Scale(local, Scale);
        if (Angle == 0) return Origin + d;
        const float radians = Angle * 3.14159265358979f / 180.0f;
        const float c = std::cos(radians), s = std::sin(radians);
        return Origin + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
    }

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
