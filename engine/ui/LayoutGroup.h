#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

class RectTransform;

struct RectOffset {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    float Horizontal() const { return Left + Right; }
    float Vertical() const { return Top + Bottom; }
};

enum class ChildAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// Places the children of its object (those taking part in layout, in sibling order) inside
// its rectangle less the padding. Children are anchored to the top-left corner.
class LayoutGroup : public Component, public ILayoutElement {
public:
    RectOffset Padding;
    ChildAlignment Alignment = ChildAlignment::UpperLeft;

    // Lays the children out in a rectangle of this size (the object's own).
    virtual void Arrange(Vector2 size) = 0;

protected:
    LayoutGroup() = default;

    // Where content of this size starts along the axis (from the left or the top edge).
    float StartOffset(int axis, float requiredWithoutPadding, float available) const;
    // 0, 0.5 or 1 along the axis (0 is left or top).
    float AlignmentOnAxis(int axis) const;
    float PaddingStart(int axis) const { return axis == 0 ? Padding.Left : Padding.Top; }
    float PaddingTotal(int axis) const { return axis == 0 ? Padding.Horizontal() : Padding.Vertical(); }
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static float ChildSize(const RectTransform& child, int axis);
    void CopyLayoutGroupTo(LayoutGroup& copy) const;
};

} // namespace Engine
