/*
 * Passes its audio source to AudioMixerSource::Route when the component starts.
 */
#include "framework/Audio/LinkedToAudioMixerSource.h"

#include "engine/audio/AudioSource.h"
#include "framework/Audio/AudioMixerSource.h"

namespace Korrin::Audio {

void LinkedToAudioMixerSource::OnStart() { AudioMixerSource::Route(_audioSource.Get()); }

} // namespace Korrin::Audio
