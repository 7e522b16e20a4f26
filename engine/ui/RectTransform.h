#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiFrame.h"

namespace Engine {

// The rectangle of a UI element, placed in its parent's rectangle: the anchors are fractions
// of the parent's rectangle, the pivot a fraction of its own; size delta is what the size adds
// to the anchors' span, anchored position the pivot's offset from the anchors' reference point.
// Sizes are canvas units: screen pixels divided by the canvas scale. A UI object without one
// fills its parent. Images draw turned by their rotation about the screen normal; the local scale is (around the pivot).
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 AnchorMin{0.5f, 0.5f};
    Vector2 AnchorMax{0.5f, 0.5f};
    Vector2 Pivot{0.5f, 0.5f};
    Vector2 SizeDelta{100, 100};
    Vector2 AnchoredPosition;

    // Own rectangle in own units, the pivot at 0 (x from xMin to xMax).
    Rect GetRect() const;
    // The rectangle on screen, in pixels.
    Rect WorldRect() const { return Frame().ScreenRect(); }
    // The pivot on screen.
    Vector2 WorldPosition() const { return Frame().Origin; }
    Vector2 TransformPoint(Vector2 local) const { return Frame().ToScreen(local); }
    Vector2 InverseTransformPoint(Vector2 screen) const { return Frame().ToLocal(screen); }
    UiFrame Frame() const;

    // Keeps the anchors and the pivot's place; the rectangle gets this size on the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, inset from it, with this size along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors spanning the whole parent, no offsets.
    void Stretch();

    // Where an object's rectangle is on screen (a root canvas's covers its screen area).
    static UiFrame FrameOf(const GameObject& object);
    // A child's frame given its parent's.
    static UiFrame ChildFrame(const UiFrame& parent, const GameObject& child);
    // The local rectangle a rect transform has inside a parent of this size.
    Rect LocalRectIn(Vector2 parentSize) const;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
