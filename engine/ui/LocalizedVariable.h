#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Format.h"

namespace Engine {

// A named value inside a localised string ("{name}" in its text); a change makes the strings
// that hold it render again.
class LocalizedVariable {
public:
    Event<> OnValueChanged;

    virtual ~LocalizedVariable() = default;
    // The value as text; format is what follows the colon in "{name:format}" (may be empty).
    virtual std::string ToText(std::string_view format) const = 0;
};

template <class T>
class ValueVariable final : public LocalizedVariable {
public:
    ValueVariable() = default;
    explicit ValueVariable(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }
    void SetValue(T value)
    {
        if (value == _value) return;
        _value = std::move(value);
        OnValueChanged.Raise();
    }
    std::string ToText(std::string_view format) const override
    {
        if (format.empty()) return Engine::Format("{0}", _value);
        return Engine::Format("{0:" + std::string(format) + "}", _value);
    }

private:
    T _value{};
};

using IntVariable = ValueVariable<int>;
using FloatVariable = ValueVariable<float>;
using StringVariable = ValueVariable<std::string>;

} // namespace Engine
