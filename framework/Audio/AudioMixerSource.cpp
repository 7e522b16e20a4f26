/*
 * Redirects an audio source into the singleton's mixer, with the name of its present group as the
 * only link between the two.
 */
#include "framework/Audio/AudioMixerSource.h"

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"

namespace Korrin::Audio {

void AudioMixerSource::Route(Engine::AudioSource* source)
{
    // Without a source there is nothing to route.
    if (!source || !IsCreated()) return;
    AudioMixerSource* singleton = Instance();
    const auto& current = source->OutputAudioMixerGroup();
    if (!singleton || !singleton->_audioMixer || !current) return;
    auto matches = singleton->_audioMixer->FindMatchingGroups(current->Name());
    if (!matches.empty()) source->SetOutputAudioMixerGroup(matches.front());
}

} // namespace Korrin::Audio
