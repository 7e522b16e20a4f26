#include "game/UI/Controls/ControlAreaClamp.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace DragRacing::UI {

namespace {
// Lower bound first, so an element larger than the area sits at its lower edge.
float ClampAxis(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }
} // namespace

Engine::Vector2 ControlAreaClamp::ClampAnchoredPosition(const Engine::RectTransform* element, const Engine::RectTransform* area,
                                                        Engine::Vector2 desired)
{
    if (!element || !area) return desired;
    const auto scale = element->GetGameObject()->Transform().LocalScale();
    const auto own = element->GetRect();
    const float w = own.width * std::abs(scale.x), h = own.height * std::abs(scale.y);
    const auto px = element->Pivot.x, py = element->Pivot.y;
    const auto a = area->GetRect();
    // The anchored position counts from the anchors' reference point inside the area.
    const Engine::Vector2 anchor{a.x + a.width * element->AnchorMin.x, a.y + a.height * element->AnchorMin.y};
    const Engine::Vector2 pivot = anchor + desired;
    const float x = ClampAxis(pivot.x, a.x + w * px, a.x + a.width - w * (1 - px));
    const float y = ClampAxis(pivot.y, a.y + h * py, a.y + a.height - h * (1 - py));
    return Engine::Vector2{x, y} - anchor;
}

} // namespace DragRacing::UI
