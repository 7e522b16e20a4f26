#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ScopedSubscription.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
class AudioStream;

// Plays a clip on the audio device: volume, pitch, looping, one-shots that overlap, and an
// output group whose gain multiplies the volume. A streamed clip is fed through an AudioStream.
class AudioSource final : public Component {
public:
    static constexpr int MaxOneShots = 16;

    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // Stops what plays; a streamed clip's stream is detached before the old clip goes.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume.load(std::memory_order_relaxed); }
    void SetVolume(float volume);
    float Pitch() const { return _pitch.load(std::memory_order_relaxed); }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return _group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays the clip once over whatever plays, at volumeScale × the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    int OneShotsPlaying() const;

    // Set by the scene builder.
    bool PlayOnAwake = false;

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
    };
    void ApplyGains();
    float GroupGain() const;
    void ReleaseDevice();
    bool VoiceBusy(const Voice& voice) const;

    std::shared_ptr<AudioClip> _clip;
    // Written by the game each frame, read when gains and pitch go to the device.
    std::atomic<float> _volume{1.0f};
    std::atomic<float> _pitch{1.0f};
    bool _loop = false;
    bool _playing = false;
    std::shared_ptr<AudioMixerGroup> _group;
    ScopedSubscription _groupChanged;
    unsigned _source = 0;
    std::unique_ptr<AudioStream> _stream;
    std::vector<Voice> _voices;
};

} // namespace Engine
