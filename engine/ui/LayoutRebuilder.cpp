/*
 * Lays out a hierarchy in one recursive walk from the root: a node's size is settled, its group
 * arranges the children inside it, and then each active child is visited with that size as its
 * parent's. The order matters because a child's rectangle is worked out from its parent's size.
 * Fitting takes its numbers from GetSizes, which merges what the components of an object ask for.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

void Fit(const ContentSizeFitter& fitter, RectTransform& rect, const GameObject& object, Vector2 parentSize)
{
    for (int axis = 0; axis < 2; ++axis) {
        const auto mode = axis == 0 ? fitter.HorizontalFit : fitter.VerticalFit;
        if (mode == ContentSizeFitter::FitMode::Unconstrained) continue;
        const LayoutSizes sizes = LayoutRebuilder::GetSizes(object, axis);
        const float size = mode == ContentSizeFitter::FitMode::MinSize ? sizes.Min : sizes.Preferred;
        // The delta is what the anchors' span leaves to add: for 120 wanted in a parent 400 wide
        // with anchors 0 and 0.25, the span is 100 and the delta 20.
        Axis(rect.SizeDelta, axis) = size - AxisOf(parentSize, axis) * (AxisOf(rect.AnchorMax, axis) - AxisOf(rect.AnchorMin, axis));
    }
}

void LayoutNode(GameObject& object, Vector2 parentSize, bool isRoot, Vector2 rootSize)
{
    auto* rect = object.GetComponent<RectTransform>();
    Vector2 size = parentSize;
    // The root keeps the size it was given, so a fitter on it isn't applied here. An object
    // without a RectTransform passes its parent's size on.
    if (isRoot) {
        size = rootSize;
    } else if (rect) {
        // Fitting changes SizeDelta, so it has to come before the rectangle is read below.
        if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled())
            Fit(*fitter, *rect, object, parentSize);
        size = rect->LocalRectIn(parentSize).Size();
    }
    // Runs before the descent, since the children's sizes are read from the rectangles a group may
    // set here.
    if (auto* group = object.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange(size);
    for (GameObject* child : object.Children())
        if (child->ActiveSelf()) LayoutNode(*child, size, false, size);
}
} // namespace

void LayoutRebuilder::Rebuild(GameObject& root)
{
    if (!root.ActiveInHierarchy()) return;
    const Vector2 size = RectTransform::FrameOf(root).Local.Size();
    LayoutNode(root, size, true, size);
}

LayoutSizes LayoutRebuilder::GetSizes(const GameObject& object, int axis)
{
    LayoutSizes sizes;
    for (const auto& component : object.Components()) {
        auto* element = ComponentCast<const ILayoutElement>(component.get());
        if (!element || !component->Enabled()) continue;
        const LayoutSizes own = element->GetLayoutSizes(axis);
        sizes.Min = std::max(sizes.Min, own.Min);
        sizes.Preferred = std::max(sizes.Preferred, own.Preferred);
        sizes.Flexible = std::max(sizes.Flexible, own.Flexible);
    }
    // Applied after the maximum, so an override can also lower a size: 50 here beats 80 from a
    // component. Negative means not set.
    if (auto* element = object.GetComponent<LayoutElement>(); element && element->Enabled()) {
        const float min = axis == 0 ? element->MinWidth : element->MinHeight;
        const float preferred = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
        const float flexible = axis == 0 ? element->FlexibleWidth : element->FlexibleHeight;
        if (min >= 0) sizes.Min = min;
        if (preferred >= 0) sizes.Preferred = preferred;
        if (flexible >= 0) sizes.Flexible = flexible;
    }
    // Comes last so that it holds for overrides too: a minimum of 100 with 60 preferred gives 100
    // for both.
    sizes.Preferred = std::max(sizes.Preferred, sizes.Min);
    return sizes;
}

RectTransform* LayoutRebuilder::LayoutChild(const GameObject& child)
{
    if (!child.ActiveSelf()) return nullptr;
    auto* rect = child.GetComponent<RectTransform>();
    if (!rect) return nullptr;
    // IgnoreLayout counts only while its LayoutElement is enabled.
    if (auto* element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->IgnoreLayout) return nullptr;
    return rect;
}

} // namespace Engine
