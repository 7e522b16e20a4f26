#pragma once

namespace DragRacing::Settings {

// What the ad controller uses while a full-screen ad covers the game.
class IVolumeSettings {
public:
    virtual ~IVolumeSettings() = default;
    virtual void Mute() = 0;
    virtual void Unmute() = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual void SetSoundVolume(float value) = 0;
};

} // namespace DragRacing::Settings
