#pragma once

#include <memory>

#include "engine/audio/IAudioMixer.h"
#include "framework/Architecture/SingletonComponent.h"

namespace Engine {
class AudioSource;
}

namespace Korrin::Audio {

// The one mixer every audio source should feed.
class AudioMixerSource final : public Architecture::SingletonComponent<AudioMixerSource> {
public:
    const std::shared_ptr<Engine::IAudioMixer>& AudioMixer() const { return _audioMixer; }

    // Moves the source to the first group of the singleton's mixer named like its current
    // group; a source without a group, or without a match, keeps its group.
    static void Route(Engine::AudioSource* source);

    // Set by the scene builder.
    std::shared_ptr<Engine::IAudioMixer> _audioMixer;
};

} // namespace Korrin::Audio
