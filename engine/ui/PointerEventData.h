#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Canvas.h"

namespace Engine {

class GameObject;

// One pointer (the mouse, or one finger) as the event system tracks it between its down and up.
struct PointerEventData {
    int PointerId = -1;
    Vector2 Position;
    Vector2 Delta;          // since the last event, screen pixels
    Vector2 PressPosition;
    Vector2 ScrollDelta;    // wheel steps, y up
    RaycastResult Hit;      // under the pointer now
    Ref<GameObject> PointerEnter;  // hovered
    Ref<GameObject> PointerPress;  // took the press (receives up and click)
    Ref<GameObject> PointerDrag;   // may be dragged
    bool IsDown = false;
    bool Dragging = false;
    bool EligibleForClick = false;
    bool UseDragThreshold = true;
};

} // namespace Engine
