#pragma once

#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace DragRacing::UI {

// Conversions between a control area's own rectangle (pivot at 0), positions normalised to it
// and positions anchored at its bottom-left corner.
struct ControlLayoutAreaMath {
    // The element's pivot in the area's local coordinates.
    static Engine::Vector2 GetElementPivotLocalInArea(const Engine::RectTransform& area, const Engine::RectTransform& element);
    // Each axis clamped to 0..1; an axis of zero size gives 0.
    static Engine::Vector2 AreaLocalToNormalized(const Engine::RectTransform& area, Engine::Vector2 p);
    static Engine::Vector2 NormalizedToAreaLocal(const Engine::RectTransform& area, Engine::Vector2 n);
    static Engine::Vector2 AreaLocalToAnchoredBottomLeft(const Engine::RectTransform& area, Engine::Vector2 p);
    static Engine::Vector2 AnchoredBottomLeftToAreaLocal(const Engine::RectTransform& area, Engine::Vector2 p);
};

} // namespace DragRacing::UI
