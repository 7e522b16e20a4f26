/*
 * Holds a fixed tree of three groups and reaches their volumes by parameter name. Setting a
 * parameter changes its group, which then tells its own listeners, so the mixer touches no source
 * itself.
 */
#include "engine/audio/AudioMixer.h"

namespace Engine {

AudioMixer::AudioMixer()
{
    // Must come first in the list too, since Master() returns the front entry.
    auto master = std::make_shared<AudioMixerGroup>("Master");
    auto music = std::make_shared<AudioMixerGroup>("Music", master);
    auto sound = std::make_shared<AudioMixerGroup>("Sound", master);
    _groups = {master, music, sound};
    _exposed = {{"MusicVolume", music}, {"SoundVolume", sound}};
}

bool AudioMixer::SetFloat(const std::string& name, float value)
{
    auto found = _exposed.find(name);
    // An unknown name changes nothing and returns false; GetFloat answers it with an empty
    // optional.
    if (found == _exposed.end()) return false;
    found->second->SetVolumeDecibels(value);
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const
{
    auto found = _exposed.find(name);
    if (found == _exposed.end()) return std::nullopt;
    return found->second->VolumeDecibels();
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& name) const
{
    std::vector<std::shared_ptr<AudioMixerGroup>> matches;
    for (const auto& group : _groups)
        if (group->Name() == name) matches.push_back(group);
    return matches;
}

} // namespace Engine
