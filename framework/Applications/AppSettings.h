#pragma once

#include <memory>

#include "engine/audio/IAudioMixer.h"
#include "framework/Applications/IAppSettings.h"

namespace Korrin::Applications {

// Sound and music volumes drive the mixer's two exposed parameters; vibrations switch the
// haptics library. The values are stored as given.
class AppSettings : public IAppSettings {
public:
    static constexpr const char* _soundVolumeKey = "SoundVolume";
    static constexpr const char* _musicVolumeKey = "MusicVolume";

    // Applies the three values through their setters, so the mixer and haptics start set.
    AppSettings(std::shared_ptr<Engine::IAudioMixer> mixer, float sound, float music, bool vibrations);

    float SoundVolume() const override { return _soundVolume; }
    float MusicVolume() const override { return _musicVolume; }
    bool Vibrations() const override { return _vibrations; }
    void SetSoundVolume(float value) override;
    void SetMusicVolume(float value) override;
    void SetVibrations(bool enabled) override;

    // 20 x log10(clamp(v, 0.00001, 1)): 1 is 0 dB, 0 (and anything under 0.00001) -100 dB.
    static float ToDecibels(float volume);

protected:
    std::shared_ptr<Engine::IAudioMixer> _mixer; // may be absent

private:
    void SetMixer(const char* key, float volume);

    float _soundVolume = 0.0f;
    float _musicVolume = 0.0f;
    bool _vibrations = false;
};

} // namespace Korrin::Applications
