/*
 * Converts points through the area's rectangle, whose x and y are its lower-left corner in local
 * coordinates. With x -400 and width 800, local 200 is 0.75 normalised and 600 from the corner.
 */
#include "game/UI/Controls/ControlLayoutAreaMath.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace DragRacing::UI {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
} // namespace

Engine::Vector2 ControlLayoutAreaMath::GetElementPivotLocalInArea(const Engine::RectTransform& area, const Engine::RectTransform& element)
{
    // Going through world space makes this work for an element at any depth below the area.
    return area.InverseTransformPoint(element.WorldPosition());
}

Engine::Vector2 ControlLayoutAreaMath::AreaLocalToNormalized(const Engine::RectTransform& area, Engine::Vector2 p)
{
    const auto r = area.GetRect();
    return {r.width == 0 ? 0 : Clamp01((p.x - r.x) / r.width), r.height == 0 ? 0 : Clamp01((p.y - r.y) / r.height)};
}

Engine::Vector2 ControlLayoutAreaMath::NormalizedToAreaLocal(const Engine::RectTransform& area, Engine::Vector2 n)
{
    const auto r = area.GetRect();
    // Clamped here too, so the result never leaves the area: 1.2 lands on the far edge, just as 1
    // does.
    return {r.x + Clamp01(n.x) * r.width, r.y + Clamp01(n.y) * r.height};
}

Engine::Vector2 ControlLayoutAreaMath::AreaLocalToAnchoredBottomLeft(const Engine::RectTransform& area, Engine::Vector2 p)
{
    const auto r = area.GetRect();
    return {p.x - r.x, p.y - r.y};
}

Engine::Vector2 ControlLayoutAreaMath::AnchoredBottomLeftToAreaLocal(const Engine::RectTransform& area, Engine::Vector2 p)
{
    const auto r = area.GetRect();
    return {p.x + r.x, p.y + r.y};
}

} // namespace DragRacing::UI
