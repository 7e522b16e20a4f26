/*
 * Turns anchors, pivot, size delta and anchored position into frames on screen, and works those
 * fields out from a wanted size or edge inset. Frames aren't stored: each request climbs the
 * parents to a root canvas, or to the whole screen when there is none, then combines scale, angle
 * and position on the way back down. On the vertical axis 0 is the bottom and 1 the top.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"

namespace Engine {

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
void Set(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
} // namespace

Rect RectTransform::LocalRectIn(Vector2 parentSize) const
{
    // Anchors 0.25 and 0.75 in a parent 400 wide with a delta of -20 give a width of 180; with the
    // pivot at 0.5 it runs from -90 to 90.
    const Vector2 size = Vector2::Scale(AnchorMax - AnchorMin, parentSize) + SizeDelta;
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::GetRect() const { return Frame().Local; }

UiFrame RectTransform::Frame() const { return FrameOf(*GetGameObject()); }

UiFrame RectTransform::FrameOf(const GameObject& object)
{
    // A root canvas ends the climb even if its object has a parent.
    if (auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) return canvas->RootFrame();
    if (const GameObject* parent = object.Parent()) return ChildFrame(FrameOf(*parent), object);
    const Vector2 screen = UiScreen::Size();
    return {{0, 0}, {1, 1}, {0, 0, screen.x, screen.y}};
}

UiFrame RectTransform::ChildFrame(const UiFrame& parent, const GameObject& child)
{
    const Vector3 s = child.Transform().LocalScale();
    const Vector2 scale = Vector2::Scale(parent.Scale, {s.x, s.y});
    const Quaternion turn = child.Transform().LocalRotation();
    // A turn this close to none counts as exactly 0 and skips the Euler conversion.
    const float angle = parent.Angle + (turn.w >= 0.9999999f ? 0.0f : turn.EulerAngles().z);
    const auto* rect = child.GetComponent<RectTransform>();
    // Scale and rotation still apply to an object without a RectTransform, but its origin and
    // rectangle are the parent's.
    if (!rect) return {parent.Origin, scale, parent.Local, angle};
    const Vector2 parentSize = parent.Local.Size();
    const Rect local = rect->LocalRectIn(parentSize);
    // The point between the anchors at the pivot's fraction: anchors 0.2 and 0.6 with pivot 0.5
    // give 0.4 of the parent.
    const Vector2 reference = rect->AnchorMin + Vector2::Scale(rect->AnchorMax - rect->AnchorMin, rect->Pivot);
    // The parent's local rectangle has its own pivot at 0, so fractions are counted from its
    // minimum corner.
    const Vector2 pivotInParent = parent.Local.Min() + Vector2::Scale(reference, parentSize) + rect->AnchoredPosition;
    return {parent.ToScreenTurned(pivotInParent), scale, local, angle};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int a = static_cast<int>(axis);
    const GameObject* parent = GetGameObject()->Parent();
    const Vector2 parentSize = parent ? FrameOf(*parent).Local.Size() : UiScreen::Size();
    // A stretched axis can need a negative delta: 300 wanted in a parent of 400 with anchors 0 and
    // 1 gives -100.
    Set(SizeDelta, a, size - Get(parentSize, a) * (Get(AnchorMax, a) - Get(AnchorMin, a)));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Set(AnchorMin, axis, anchor);
    Set(AnchorMax, axis, anchor);
    Set(SizeDelta, axis, size);
    const float pivot = Get(Pivot, axis);
    // Places the pivot, not the edge: size 100, inset 10 and pivot 0.5 give 60 from the left edge,
    // or -60 from the right.
    Set(AnchoredPosition, axis, end ? -inset - size * (1 - pivot) : inset + size * pivot);
}

void RectTransform::Stretch()
{
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    SizeDelta = {0, 0};
    AnchoredPosition = {0, 0};
}

Component* RectTransform::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<RectTransform>();
    copy->AnchorMin = AnchorMin;
    copy->AnchorMax = AnchorMax;
    copy->Pivot = Pivot;
    copy->SizeDelta = SizeDelta;
    copy->AnchoredPosition = AnchoredPosition;
    return copy;
}

} // namespace Engine
