#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class AudioSource;
}

namespace Korrin::Audio {

// Routes the audio source on its object into the scene's mixer when it starts.
class LinkedToAudioMixerSource final : public Engine::Component {
public:
    // Set by the scene builder.
    Engine::Ref<Engine::AudioSource> _audioSource;

protected:
    void OnStart() override;
};

} // namespace Korrin::Audio
