/*
 * Lines children up along a main axis and fits each one separately across it. ChildSizes gives a
 * child's minimum, preferred and flexible size. GetLayoutSizes combines these into the group's own
 * request, adding them up along the main axis and taking the largest across it. Arrange then
 * shares out the actual size: too little room shrinks children from preferred towards minimum, and
 * extra room goes to the flexible ones or, if there are none, moves the whole line by its
 * alignment.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
template <class F>
void ForEachChild(const GameObject& object, bool reverse, F&& f)
{
    const auto& children = object.Children();
    const size_t n = children.size();
    for (size_t i = 0; i < n; ++i)
        if (RectTransform* rect = LayoutRebuilder::LayoutChild(*children[reverse ? n - 1 - i : i])) f(*rect);
}
} // namespace

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const
{
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    const bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = LayoutRebuilder::GetSizes(*child.GetGameObject(), axis);
    } else {
        // A child whose size the group doesn't control can't shrink or grow, so its current size
        // is both minimum and preferred.
        sizes.Min = sizes.Preferred = ChildSize(child, axis);
    }
    // Forced expansion gives a child at least one share of the spare room; a larger flexible size
    // of its own stays.
    if (expand) sizes.Flexible = std::max(sizes.Flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(int axis) const
{
    // True when the axis asked about is the one the children follow each other on.
    const bool along = (axis == 1) == _vertical;
    LayoutSizes total;
    int count = 0;
    ForEachChild(*GetGameObject(), false, [&](RectTransform& child) {
        const LayoutSizes s = ChildSizes(child, axis);
        if (along) {
            total.Min += s.Min;
            total.Preferred += s.Preferred;
            total.Flexible += s.Flexible;
        } else {
            total.Min = std::max(total.Min, s.Min);
            total.Preferred = std::max(total.Preferred, s.Preferred);
            total.Flexible = std::max(total.Flexible, s.Flexible);
        }
        ++count;
    });
    // Spacing lies only between children: 3 children have 2 gaps.
    if (along && count > 1) {
        total.Min += Spacing * static_cast<float>(count - 1);
        total.Preferred += Spacing * static_cast<float>(count - 1);
    }
    total.Min += PaddingTotal(axis);
    total.Preferred += PaddingTotal(axis);
    // A group asks for room of its own only through its children.
    total.Flexible = 0;
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(Vector2 size)
{
    const int main = _vertical ? 1 : 0;
    ArrangeAlong(main, main == 0 ? size.x : size.y);
    ArrangeAcross(1 - main, main == 0 ? size.y : size.x);
}

void HorizontalOrVerticalLayoutGroup::ArrangeAlong(int axis, float size)
{
    const LayoutSizes total = GetLayoutSizes(axis);
    LayoutSizes flexibleTotal;
    // Added up here because GetLayoutSizes reports a flexible size of 0 for the group.
    ForEachChild(*GetGameObject(), false, [&](RectTransform& child) { flexibleTotal.Flexible += ChildSizes(child, axis).Flexible; });
    float position = PaddingStart(axis);
    float flexibleMultiplier = 0;
    const float surplus = size - total.Preferred;
    if (surplus > 0) {
        // Nobody takes the spare room, so the line moves as a block. Padding is taken off because
        // StartOffset wants the size of the content alone. Otherwise the surplus is split: 400 for
        // a preferred 300 and two shares gives 50 per share.
        if (flexibleTotal.Flexible == 0)
            position = StartOffset(axis, total.Preferred - PaddingTotal(axis), size);
        else
            flexibleMultiplier = surplus / flexibleTotal.Flexible;
    }
    // How far children get from minimum to preferred: with 100 and 300, a size of 200 gives 0.5.
    // Below the minimum it stays 0 and the children run over the edge. Equal sizes would divide by
    // zero, so they take 1.
    const float minMaxLerp = total.Min != total.Preferred ? Mathf::Clamp01((size - total.Min) / (total.Preferred - total.Min)) : 1;
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    ForEachChild(*GetGameObject(), ReverseArrangement, [&](RectTransform& child) {
        const LayoutSizes s = ChildSizes(child, axis);
        const float childSize = Mathf::LerpUnclamped(s.Min, s.Preferred, minMaxLerp) + s.Flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, position, childSize);
        } else {
            // The child keeps its size and is only placed within its share: 100 wide in a share of
            // 150, an alignment of 0.5 moves it by 25.
            const float offsetInCell = (childSize - ChildSize(child, axis)) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, position + offsetInCell);
        }
        // Advances by the share, not the child's own size, so uncontrolled children are spread out
        // as well.
        position += childSize + Spacing;
    });
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross(int axis, float size)
{
    const float inner = size - PaddingTotal(axis);
    const bool control = axis == 0 ? ChildControlWidth : ChildControlHeight;
    ForEachChild(*GetGameObject(), false, [&](RectTransform& child) {
        const LayoutSizes s = ChildSizes(child, axis);
        // A flexible child fills the inner size, others stop at their preferred one: with 80
        // inside, a minimum of 20 and a preferred 50, the result is 80 or 50. A minimum above the
        // inner size wins over it.
        const float required = Mathf::Clamp(inner, s.Min, s.Flexible > 0 ? size : s.Preferred);
        const float start = StartOffset(axis, required, size);
        if (control) {
            SetChildAlongAxis(child, axis, start, required);
        } else {
            const float offsetInCell = (required - ChildSize(child, axis)) * AlignmentOnAxis(axis);
            SetChildAlongAxis(child, axis, start + offsetInCell);
        }
    });
}

// The direction isn't copied, since the clone's own constructor sets it.
void HorizontalOrVerticalLayoutGroup::CopyHorizontalOrVerticalTo(HorizontalOrVerticalLayoutGroup& copy) const
{
    CopyLayoutGroupTo(copy);
    copy.Spacing = Spacing;
    copy.ChildControlWidth = ChildControlWidth;
    copy.ChildControlHeight = ChildControlHeight;
    copy.ChildForceExpandWidth = ChildForceExpandWidth;
    copy.ChildForceExpandHeight = ChildForceExpandHeight;
    copy.ReverseArrangement = ReverseArrangement;
}

} // namespace Engine
