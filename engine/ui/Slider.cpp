/*
 * Keeps a number within a range and shows it by moving the anchors of the fill and handle. Pointer
 * and arrow input both end in Set, which clamps, redraws and then notifies. OnEnable and CloneTo
 * write the value without raising the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace Engine {

float Slider::Clamp(float value) const
{
    // NaN would pass through the clamp, so it becomes MinValue. The limits are sorted, so MinValue
    // may be the larger one.
    if (std::isnan(value)) value = MinValue;
    value = Mathf::Clamp(value, std::fmin(MinValue, MaxValue), std::fmax(MinValue, MaxValue));
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify)
{
    const float clamped = Clamp(value);
    // Compared after clamping, so dragging on beyond an end raises no further events; the visuals
    // are still refreshed, as range or direction may have changed.
    if (clamped == _value) {
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) OnValueChanged.Raise(_value);
}

// An empty range gives 0 instead of a division by zero.
float Slider::NormalizedValue() const { return MinValue == MaxValue ? 0 : Mathf::InverseLerp(MinValue, MaxValue, _value); }

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(MinValue, MaxValue, value)); }

void Slider::UpdateVisuals()
{
    const float t = NormalizedValue();
    const int axis = Horizontal() ? 0 : 1;
    auto place = [&](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (RectTransform* fill = FillRect.Get()) {
        fill->AnchorMin = {0, 0};
        fill->AnchorMax = {1, 1};
        // At t = 0.25, LeftToRight fills anchors 0 to 0.25 and RightToLeft fills 0.75 to 1.
        if (Reversed()) place(fill->AnchorMin, 1 - t);
        else place(fill->AnchorMax, t);
    }
    if (RectTransform* handle = HandleRect.Get()) {
        handle->AnchorMin = {0, 0};
        handle->AnchorMax = {1, 1};
        // Both anchors meet at one point along the axis, while across it the handle keeps the full
        // stretch.
        place(handle->AnchorMin, Reversed() ? 1 - t : t);
        place(handle->AnchorMax, Reversed() ? 1 - t : t);
    }
}

void Slider::FollowPointer(Vector2 screen)
{
    const Rect area = RectTransform::FrameOf(*GetGameObject()).ScreenRect();
    const float along = Horizontal() ? Mathf::InverseLerp(area.xMin(), area.xMax(), screen.x)
                                     : Mathf::InverseLerp(area.yMin(), area.yMax(), screen.y);
    // On an area from 100 to 300, a pointer at 150 gives 0.25, or 0.75 when reversed.
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::OnPointerDown(PointerEventData& e)
{
    Selectable::OnPointerDown(e);
    if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(e.Position);
}

void Slider::OnDrag(PointerEventData& e)
{
    if (IsActiveAndEnabled() && IsInteractable()) FollowPointer(e.Position);
}

void Slider::OnMove(MoveDirection direction)
{
    const bool horizontalKey = direction == MoveDirection::Left || direction == MoveDirection::Right;
    // Keys across the slider's axis, or on a slider that cannot be used, move the selection
    // instead.
    if (!IsActiveAndEnabled() || !IsInteractable() || horizontalKey != Horizontal()) return Navigate(direction);
    const float step = WholeNumbers ? 1 : (MaxValue - MinValue) * 0.1f;
    const bool up = direction == MoveDirection::Right || direction == MoveDirection::Up;
    // On a RightToLeft slider the right key lowers the value: 0.5 becomes 0.4 in a range of 0 to
    // 1.
    SetValue(_value + (up != Reversed() ? step : -step));
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    _value = Clamp(_value);
    UpdateVisuals();
}

Component* Slider::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Slider>();
    CopySelectableTo(*copy);
    copy->FillRect = FillRect;
    copy->HandleRect = HandleRect;
    copy->SliderDirection = SliderDirection;
    copy->MinValue = MinValue;
    copy->MaxValue = MaxValue;
    copy->WholeNumbers = WholeNumbers;
    copy->_value = _value;
    return copy;
}

void Slider::RemapAfterClone(const CloneMap& map)
{
    Selectable::RemapAfterClone(map);
    FillRect = map.Map(FillRect);
    HandleRect = map.Map(HandleRect);
}

} // namespace Engine
