#include "game/Settings/ZorvaneSettings.h"

namespace DragRacing::Settings {

ZorvaneSettings::ZorvaneSettings(std::shared_ptr<Engine::IAudioMixer> mixer, float sound, float music, bool vibrations,
                                 bool mph, bool dayCycle)
    : AppSettings(std::move(mixer), sound, music, vibrations), _mph(mph), _dayCycle(dayCycle)
{
}

// A second Mute caches the zeros of the first, so the Unmute after it restores 0 (as the ad
// controller has always seen it); what a save keeps is still the level from before the first.
void ZorvaneSettings::Mute()
{
    if (!_muted) _volumesBeforeMute = {SoundVolume(), MusicVolume()};
    _muted = true;
    _cachedMusicVolume = MusicVolume();
    _cachedSoundVolume = SoundVolume();
    SetMusicVolume(0.0f);
    SetSoundVolume(0.0f);
}

void ZorvaneSettings::Unmute()
{
    _muted = false;
    SetMusicVolume(_cachedMusicVolume);
    SetSoundVolume(_cachedSoundVolume);
}

} // namespace DragRacing::Settings
