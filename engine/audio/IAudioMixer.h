#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AudioMixerGroup;

// An audio mixer's exposed parameters, set by name (volumes in decibels).
class IAudioMixer {
public:
    virtual ~IAudioMixer() = default;
    // False when the mixer exposes no parameter of that name.
    virtual bool SetFloat(const std::string& name, float value) = 0;
    virtual std::optional<float> GetFloat(const std::string& name) const = 0;
    // The groups whose name is the one given, in the mixer's order; none for a mixer without groups.
    virtual std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& /*name*/) const { return {}; }
};

} // namespace Engine
