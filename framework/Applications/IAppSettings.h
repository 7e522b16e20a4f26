#pragma once

namespace Korrin::Applications {

// The player's application settings as the framework sees them.
class IAppSettings {
public:
    virtual ~IAppSettings() = default;

    virtual float SoundVolume() const = 0;
    virtual float MusicVolume() const = 0;
    virtual bool Vibrations() const = 0;
    virtual void SetSoundVolume(float value) = 0;
    virtual void SetMusicVolume(float value) = 0;
    virtual void SetVibrations(bool enabled) = 0;
};

} // namespace Korrin::Applications
