/*
 * Stores a value with its bounds and raises an event for each accepted change. Clamping happens
 * only in SetValue, so moving a bound leaves the current value as it is.
 */
#include "framework/RPG/Traits/Trait.h"

#include <algorithm>

namespace Korrin::RPG::Traits {

Trait::Trait(float maximum, float minimum, float value, bool clamp) : _clamp(clamp)
{
    // Both bounds must be in place before the value is clamped: with 100, 0 and 150 the value
    // becomes 100, whereas setting it first would clamp it to 0.
    SetMaxValue(maximum);
    SetMinValue(minimum);
    SetValue(value);
}

void Trait::SetValue(float value)
{
    if (value == _value) return;
    // The maximum is applied last and wins if the bounds cross.
    if (_clamp) value = std::min(std::max(value, _minValue), _maxValue);
    const float from = _value;
    _value = value;
    OnValueChanged.Raise(this, TraitValueChangeEventArgs{from, _value});
}

void Trait::SetMaxValue(float value)
{
    if (value == _maxValue) return;
    _maxValue = value;
    OnMaxValueChanged.Raise(this, TraitValueChangeEventArgs{_value, value});
}

void Trait::SetMinValue(float value)
{
    if (value == _minValue) return;
    _minValue = value;
    OnMinValueChanged.Raise(this, TraitValueChangeEventArgs{_value, value});
}

} // namespace Korrin::RPG::Traits
