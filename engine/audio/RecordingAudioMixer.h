#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/IAudioMixer.h"

namespace Engine {

// A mixer that exposes a fixed set of parameters and remembers every value set on them, for
// tests of what drives the volumes.
class RecordingAudioMixer final : public IAudioMixer {
public:
    explicit RecordingAudioMixer(std::set<std::string> exposed = {"SoundVolume", "MusicVolume"});

    bool SetFloat(const std::string& name, float value) override;
    std::optional<float> GetFloat(const std::string& name) const override;

    // Every accepted call, in order.
    const std::vector<std::pair<std::string, float>>& Calls() const { return _calls; }

private:
    std::set<std::string> _exposed;
    std::map<std::string, float> _values;
    std::vector<std::pair<std::string, float>> _calls;
};

} // namespace Engine
