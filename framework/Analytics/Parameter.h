#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"

namespace Korrin::Analytics {

// One named event parameter.
class Parameter {
public:
    explicit Parameter(std::string name) : Name(std::move(name)) {}
    virtual ~Parameter() = default;
    virtual std::string ToString() const { return Name; }

    std::string Name;
};

// A parameter with a value of one type; its text form is "name:value".
template <class T>
class ParameterOf : public Parameter {
public:
    ParameterOf(std::string name, T value) : Parameter(std::move(name)), Value(std::move(value)) {}
    std::string ToString() const override { return Engine::Format("{0}:{1}", Name, Value); }

    T Value;
};

class StringParameter final : public ParameterOf<std::string> {
public:
    StringParameter(std::string name, std::string value) : ParameterOf(std::move(name), std::move(value)) {}
};

class LongParameter final : public ParameterOf<std::int64_t> {
public:
    LongParameter(std::string name, std::int64_t value) : ParameterOf(std::move(name), value) {}
};

class FloatParameter final : public ParameterOf<float> {
public:
    FloatParameter(std::string name, float value) : ParameterOf(std::move(name), value) {}
};

// An event's parameters, in order. Every logger of one event gets the same list object; none
// stands for "no list".
using ParameterList = std::vector<std::shared_ptr<const Parameter>>;
using Parameters = std::shared_ptr<const ParameterList>;

} // namespace Korrin::Analytics
