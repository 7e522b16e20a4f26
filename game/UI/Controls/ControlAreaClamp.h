#pragma once

#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace DragRacing::UI {

// Keeps a dragged control's rectangle inside its area.
struct ControlAreaClamp {
    // The anchored position nearest to desired at which the element's rectangle (as drawn, with
    // its scale) lies inside the area. The element is a child of the area; the bounds are worked
    // out where its anchors sit in the area, so the area's pivot does not matter. Without element
    // or area, desired unchanged.
    static Engine::Vector2 ClampAnchoredPosition(const Engine::RectTransform* element, const Engine::RectTransform* area,
                                                 Engine::Vector2 desired);
};

} // namespace DragRacing::UI
