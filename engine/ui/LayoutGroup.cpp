/*
 * Shared arithmetic for layout groups: where content starts along an axis, and how a child is
 * anchored to the left or top edge with a given size. Axis 0 runs from the left, the other from
 * the top.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    // MiddleRight is 5: column 2 gives 1 across, row 1 gives 0.5 down.
    const int a = static_cast<int>(Alignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding, float available) const
{
    // With 100 available, 60 of content and padding of 10 on both sides, 20 is left over and
    // centred content starts at 20. Oversized content makes this negative.
    const float surplus = available - (requiredWithoutPadding + PaddingTotal(axis));
    return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    SetChildAlongAxis(child, axis, position, axis == 0 ? child.SizeDelta.x : child.SizeDelta.y);
}

float LayoutGroup::ChildSize(const RectTransform& child, int axis)
{
    // Children of a layout group are anchored to a corner, so their size is their size delta.
    return axis == 0 ? child.SizeDelta.x : child.SizeDelta.y;
}

void LayoutGroup::CopyLayoutGroupTo(LayoutGroup& copy) const
{
    copy.Padding = Padding;
    copy.Alignment = Alignment;
    copy.SetEnabled(Enabled());
}

} // namespace Engine
