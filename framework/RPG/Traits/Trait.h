#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Korrin::RPG::Traits {

class Trait;

struct TraitValueChangeEventArgs {
    float From = 0;
    float To = 0;
};
using TraitValueChangeEvent = Engine::Event<Trait*, const TraitValueChangeEventArgs&>;

// A number between a minimum and a maximum, with change events.
class Trait {
public:
    Trait() = default;
    // Applied in this order through the setters.
    Trait(float maximum, float minimum, float value, bool clamp = true);

    float Value() const { return _value; }
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    // value / maximum; 0 for a maximum of 0, never NaN.
    float Progress() const { return _maxValue == 0 ? 0.0f : _value / _maxValue; }
    bool IsEmpty() const { return _value == _minValue; }
    bool IsFull() const { return _value == _maxValue; }

    TraitValueChangeEvent OnValueChanged;
    TraitValueChangeEvent OnMaxValueChanged;
    TraitValueChangeEvent OnMinValueChanged;
    std::string Info;
    bool _clamp = true;

private:
    float _value = -3.4028235e38f;
    float _minValue = 0;
    float _maxValue = 0;
};

} // namespace Korrin::RPG::Traits
