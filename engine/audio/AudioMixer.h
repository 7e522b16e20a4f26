#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/IAudioMixer.h"

namespace Engine {

// The game's mixer: "Master" with the "Music" and "Sound" groups below it. The exposed
// parameters "MusicVolume" and "SoundVolume" are those groups' volumes in decibels; the gains
// are ours, applied to each routed source.
class AudioMixer final : public IAudioMixer {
public:
    AudioMixer();

    bool SetFloat(const std::string& name, float value) override;
    std::optional<float> GetFloat(const std::string& name) const override;
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(const std::string& name) const override;

    const std::shared_ptr<AudioMixerGroup>& Master() const { return _groups.front(); }

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
    std::map<std::string, std::shared_ptr<AudioMixerGroup>> _exposed;
};

} // namespace Engine
