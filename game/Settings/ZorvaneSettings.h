#pragma once

#include <memory>

#include "framework/Applications/AppSettings.h"
#include "game/Settings/IVolumeSettings.h"

namespace DragRacing::Settings {

// The game's settings: the framework's volumes and vibrations, the speed unit, the race scenes'
// day/night cycle, and the mute used while a full-screen ad plays.
class ZorvaneSettings final : public Korrin::Applications::AppSettings, public IVolumeSettings {
public:
    ZorvaneSettings(std::shared_ptr<Engine::IAudioMixer> mixer, float sound, float music, bool vibrations, bool mph,
                    bool dayCycle);

    bool MPH() const { return _mph; }
    bool DayCycle() const { return _dayCycle; }
    void SetMPH(bool value) { _mph = value; }
    void SetDayCycle(bool value) { _dayCycle = value; }

    void SetSoundVolume(float value) override { AppSettings::SetSoundVolume(value); }
    void SetMusicVolume(float value) override { AppSettings::SetMusicVolume(value); }
    void Mute() override;
    void Unmute() override;

    // The volumes a save keeps: while muted, the ones from before the mute, so an application
    // killed during an ad never comes back silent.
    bool IsMuted() const { return _muted; }
    float SavedSoundVolume() const { return _muted ? _volumesBeforeMute.sound : SoundVolume(); }
    float SavedMusicVolume() const { return _muted ? _volumesBeforeMute.music : MusicVolume(); }

private:
    bool _mph = false;
    bool _dayCycle = true;
    float _cachedMusicVolume = 0.0f;
    float _cachedSoundVolume = 0.0f;
    bool _muted = false;
    struct {
        float sound = 0.0f;
        float music = 0.0f;
    } _volumesBeforeMute;
};

} // namespace DragRacing::Settings
