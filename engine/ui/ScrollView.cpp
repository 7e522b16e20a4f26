/*
 * Scrolls a content rectangle inside a view by changing its AnchoredPosition. The drag and wheel
 * handlers place the content at once, while OnLateUpdate runs spring and inertia after a release,
 * measures the drag's velocity and raises OnValueChanged. CalculateOffset supplies the limits by
 * comparing ViewBounds with ContentBounds in the view's local space. OnDrag works from start
 * points stored by OnBeginDrag, so it does nothing until a drag has begun.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/ui/RectMask.h"

namespace Engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The stretch shown for a pull of overStretching grows ever more slowly and stays below viewSize.
// A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
float RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

} // namespace

void ScrollView::OnStart()
{
    // Whatever scrolls out of the viewport is not drawn.
    if (auto* view = const_cast<GameObject*>(ViewObject()); view && !view->GetComponent<RectMask>()) view->AddComponent<RectMask>();
}

const GameObject* ScrollView::ViewObject() const
{
    if (RectTransform* view = Viewport.Get()) return view->GetGameObject();
    return GetGameObject();
}

Rect ScrollView::ViewBounds() const { return RectTransform::FrameOf(*ViewObject()).Local; }

Rect ScrollView::ContentBounds() const
{
    RectTransform* content = Content.Get();
    if (!content) return {};
    const UiFrame view = RectTransform::FrameOf(*ViewObject());
    const Rect world = content->WorldRect();
    const Vector2 a = view.ToLocal(world.Min()), b = view.ToLocal(world.Max());
    Rect bounds = Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    // Content smaller than the view behaves as if it filled it, around its pivot.
    const Rect viewRect = view.Local;
    for (int axis = 0; axis < 2; ++axis) {
        const float size = axis == 0 ? bounds.width : bounds.height;
        const float viewSize = axis == 0 ? viewRect.width : viewRect.height;
        if (size >= viewSize) continue;
        // Taking grow * pivot off the low side keeps the pivot point in place: content 100 wide in
        // a view of 200 starts 50 further left with pivot 0.5, and 100 with pivot 1.
        const float grow = viewSize - size;
        const float pivot = At(content->Pivot, axis);
        if (axis == 0) bounds = {bounds.x - grow * pivot, bounds.y, viewSize, bounds.height};
        else bounds = {bounds.x, bounds.y - grow * pivot, bounds.width, viewSize};
    }
    return bounds;
}

// Returns the shift that closes the gap left at an edge once the content has moved by delta, or
// zero if there is none. With the view at 0 to 200 and the content at 0 to 500, a delta of 30
// gives -30. The 0.001 tolerance keeps rounding noise from counting as a gap.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (Movement == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    if (Horizontal) {
        const float minOffset = view.xMin() - (content.xMin() + delta.x);
        const float maxOffset = view.xMax() - (content.xMax() + delta.x);
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (Vertical) {
        const float minOffset = view.yMin() - (content.yMin() + delta.y);
        const float maxOffset = view.yMax() - (content.yMax() + delta.y);
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

void ScrollView::SetContentPosition(Vector2 position)
{
    RectTransform* content = Content.Get();
    if (!content) return;
    if (!Horizontal) position.x = content->AnchoredPosition.x;
    if (!Vertical) position.y = content->AnchoredPosition.y;
    content->AnchoredPosition = position;
}

void ScrollView::OnBeginDrag(PointerEventData& e)
{
    if (!IsActiveAndEnabled() || !Content) return;
    _velocity = {};
    _dragging = true;
    // Start points let OnDrag use the total pointer travel, so no error builds up from event to
    // event.
    _pointerStart = RectTransform::FrameOf(*ViewObject()).ToLocal(e.Position);
    _contentStart = Content->AnchoredPosition;
}

void ScrollView::OnDrag(PointerEventData& e)
{
    if (!_dragging || !IsActiveAndEnabled() || !Content) return;
    const UiFrame view = RectTransform::FrameOf(*ViewObject());
    Vector2 position = _contentStart + (view.ToLocal(e.Position) - _pointerStart);
    const Vector2 offset = CalculateOffset(position - Content->AnchoredPosition);
    // This puts the content exactly at the edge. Elastic movement then lets it out again by the
    // damped stretch: offset points inwards, so subtracting goes outwards.
    position += offset;
    if (Movement == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.Local.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.Local.height);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollView::OnScroll(PointerEventData& e)
{
    if (!IsActiveAndEnabled() || !Content) return;
    Vector2 delta = e.ScrollDelta;
    // A wheel turns the only axis there is.
    if (Vertical && !Horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    if (Horizontal && !Vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    // Wheel up shows what is above: the content moves down.
    Vector2 position = Content->AnchoredPosition - delta * ScrollSensitivity;
    // Elastic content may overshoot here; OnLateUpdate then pulls it back.
    if (Movement == MovementType::Clamped) position += CalculateOffset(position - Content->AnchoredPosition);
    SetContentPosition(position);
}

void ScrollView::OnLateUpdate()
{
    RectTransform* content = Content.Get();
    if (!content) return;
    const float dt = static_cast<float>(Time::UnscaledDeltaTime());
    const Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset.x != 0 || offset.y != 0 || _velocity.x != 0 || _velocity.y != 0)) {
        Vector2 position = content->AnchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            if (Movement == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(_velocity, axis);
                // The target is the edge. speed takes the current velocity in and brings the new
                // one out, so a fling past the edge runs smoothly into the spring.
                At(position, axis) = Mathf::SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, Elasticity, dt);
                if (std::fabs(speed) < 1) speed = 0;
                At(_velocity, axis) = speed;
            } else if (Inertia) {
                // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed
                // of 1000 is 135 after one second, however many frames that took. The cutoff below
                // 1 is needed because decay alone only creeps towards zero.
                At(_velocity, axis) *= std::pow(DecelerationRate, dt);
                if (std::fabs(At(_velocity, axis)) < 1) At(_velocity, axis) = 0;
                At(position, axis) += At(_velocity, axis) * dt;
            } else {
                At(_velocity, axis) = 0;
            }
        }
        if (Movement == MovementType::Clamped) position += CalculateOffset(position - content->AnchoredPosition);
        SetContentPosition(position);
    }
    if (_dragging && Inertia && dt > 0) {
        // Blends towards the newest speed, by about a sixth at 60 frames per second, so one jerky
        // frame does not decide the speed at release.
        const Vector2 fresh = (content->AnchoredPosition - _previousPosition) / dt;
        _velocity = Vector2::Lerp(_velocity, fresh, dt * 10);
    }
    // Must come after the velocity measurement, which needs the position of the previous frame.
    _previousPosition = content->AnchoredPosition;
    const Vector2 normalized = NormalizedPosition();
    if (!(normalized == _lastNormalized)) {
        // Stored before raising, so a listener that moves the content is noticed as a new change
        // next frame.
        _lastNormalized = normalized;
        OnValueChanged.Raise(normalized);
    }
}

void ScrollView::OnDisable()
{
    // A drag cut off by disabling stays over until the next OnBeginDrag.
    _dragging = false;
    _velocity = {};
}

Vector2 ScrollView::NormalizedPosition() const
{
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentMin = axis == 0 ? content.xMin() : content.yMin();
        const float viewMin = axis == 0 ? view.xMin() : view.yMin();
        const float range = (axis == 0 ? content.width - view.width : content.height - view.height);
        // Content padded to the view's size has range 0, which must not be divided by; the result
        // is then just one end or the other.
        if (range <= 0) At(result, axis) = viewMin > contentMin ? 1.0f : 0.0f;
        else At(result, axis) = (viewMin - contentMin) / range;
    }
    return result;
}

void ScrollView::SetNormalized(int axis, float value)
{
    RectTransform* content = Content.Get();
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float contentMin = axis == 0 ? bounds.xMin() : bounds.yMin();
    const float viewMin = axis == 0 ? view.xMin() : view.yMin();
    const float range = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    // The inverse of NormalizedPosition: with viewMin 0 and a range of 300, a value of 0.5 puts
    // the content's low edge at -150.
    const float wantedMin = viewMin - Mathf::Clamp01(value) * std::max(0.0f, range);
    Vector2 position = content->AnchoredPosition;
    At(position, axis) += wantedMin - contentMin;
    // Written directly, not through SetContentPosition, so an axis closed to dragging can still be
    // set from code.
    content->AnchoredPosition = position;
}

void ScrollView::SetNormalizedPosition(Vector2 position)
{
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

void ScrollView::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
void ScrollView::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }

Component* ScrollView::CloneTo(GameObject& clone) const
{
    // The copy starts without drag or velocity, and its references are those of the original until
    // RemapAfterClone runs.
    auto* copy = clone.AddComponent<ScrollView>();
    copy->Content = Content;
    copy->Viewport = Viewport;
    copy->Horizontal = Horizontal;
    copy->Vertical = Vertical;
    copy->Movement = Movement;
    copy->Elasticity = Elasticity;
    copy->Inertia = Inertia;
    copy->DecelerationRate = DecelerationRate;
    copy->ScrollSensitivity = ScrollSensitivity;
    return copy;
}

void ScrollView::RemapAfterClone(const CloneMap& map)
{
    Content = map.Map(Content);
    Viewport = map.Map(Viewport);
}

} // namespace Engine
