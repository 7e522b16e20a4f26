#pragma once

#include <optional>
#include <string>

namespace Engine {

// An audio mixer's exposed parameters, set by name (volumes in decibels).
class IAudioMixer {
public:
    virtual ~IAudioMixer() = default;
    // False when the mixer exposes no parameter of that name.
    virtual bool SetFloat(const std::string& name, float value) = 0;
    virtual std::optional<float> GetFloat(const std::string& name) const = 0;
};

} // namespace Engine
