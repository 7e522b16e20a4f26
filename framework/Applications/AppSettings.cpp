/*
 * Holds the volumes and the vibration switch and pushes each change straight to the mixer or the
 * haptics. The getters return the stored values, not what the mixer received.
 */
#include "framework/Applications/AppSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/PlatformServices.h"
#include "engine/core/Runtime.h"

namespace Korrin::Applications {

AppSettings::AppSettings(std::shared_ptr<Engine::IAudioMixer> mixer, float sound, float music, bool vibrations)
    : _mixer(std::move(mixer))
{
    AppSettings::SetSoundVolume(sound);
    AppSettings::SetMusicVolume(music);
    AppSettings::SetVibrations(vibrations);
}

float AppSettings::ToDecibels(float volume)
{
    // NaN counts as silence rather than reaching the mixer.
    const float clamped = std::isnan(volume) ? 0.00001f : std::clamp(volume, 0.00001f, 1.0f);
    // Examples: 0.5 gives about -6 dB and 0.1 gives -20 dB. The lower clamp keeps log10 away from
    // zero, where it would be minus infinity.
    return 20.0f * std::log10(clamped);
}

void AppSettings::SetMixer(const char* key, float volume)
{
    if (_mixer) _mixer->SetFloat(key, ToDecibels(volume));
}

void AppSettings::SetSoundVolume(float value)
{
    // Kept unclamped: 1.5 reads back as 1.5 although the mixer gets 0 dB.
    _soundVolume = value;
    SetMixer(_soundVolumeKey, value);
}

void AppSettings::SetMusicVolume(float value)
{
    _musicVolume = value;
    SetMixer(_musicVolumeKey, value);
}

void AppSettings::SetVibrations(bool enabled)
{
    _vibrations = enabled;
    if (Engine::Runtime::TryCurrent()) Engine::PlatformServices::Current().Haptics()->SetHapticsActive(enabled);
}

} // namespace Korrin::Applications
