/*
 * Declares a slider whose four directions reduce to two questions, Horizontal for the axis and
 * Reversed for which end is the minimum. Input changes _value through Set, so the range and
 * whole-number rules hold for pointer, keys and code alike.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A value between MinValue and MaxValue set by pressing or dragging along its rectangle (or
// by arrow keys along its direction); FillRect and HandleRect follow the value.
class Slider final : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    // Raised only when the clamped value differs from the old one, and after _value is stored.
    Event<float> OnValueChanged;
    Ref<RectTransform> FillRect;
    Ref<RectTransform> HandleRect;
    Direction SliderDirection = Direction::LeftToRight;
    // Changing the limits does not touch _value by itself; the next Set or OnEnable clamps it.
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    // A press already moves the value, so dragging asks for no threshold.
    bool UsesDragThreshold() const override { return false; }
    void OnMove(MoveDirection direction) override;

protected:
    void OnEnable() override;
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void FollowPointer(Vector2 screen);
    bool Horizontal() const { return SliderDirection == Direction::LeftToRight || SliderDirection == Direction::RightToLeft; }
    bool Reversed() const { return SliderDirection == Direction::RightToLeft || SliderDirection == Direction::TopToBottom; }

    float _value = 0;
};

} // namespace Engine
