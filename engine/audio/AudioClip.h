#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

// Sound data: a decoded recording (interleaved float samples) or a streamed clip whose samples
// come from a reader callback, called on the audio thread as the source needs them.
class AudioClip final {
public:
    // Fills data (interleaved, channels × frames floats); must not allocate or lock.
    using SampleCallback = std::function<void(std::span<float> data)>;

    static std::shared_ptr<AudioClip> FromSamples(std::string name, int channels, int frequency, std::vector<float> samples);
    static std::shared_ptr<AudioClip> CreateStreamed(std::string name, int lengthFrames, int channels, int frequency,
                                                     SampleCallback callback);
    // A WAV or Ogg Vorbis file through libsndfile; none, with the reason in error, when it can't be
    // read or holds more than two channels, an odd rate or more than MaxFrames frames.
    static std::shared_ptr<AudioClip> Decode(const std::string& path, std::string& error);

    static constexpr long long MaxFrames = 48000LL * 120;

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int Frequency() const { return _frequency; }
    int LengthFrames() const { return _lengthFrames; }
    float Length() const { return _frequency > 0 ? static_cast<float>(_lengthFrames) / static_cast<float>(_frequency) : 0.0f; }
    bool IsStreamed() const { return static_cast<bool>(_callback); }
    // The decoded samples (empty for a streamed clip).
    const std::vector<float>& Samples() const { return _samples; }
    void Read(std::span<float> data) const { _callback(data); }

    // The device buffer of a decoded clip, made on first use; 0 without a device.
    unsigned BufferId();

private:
    AudioClip() = default;

    std::string _name;
    int _channels = 1;
    int _frequency = 48000;
    int _lengthFrames = 0;
    std::vector<float> _samples;
    SampleCallback _callback;
    unsigned _buffer = 0;
};

} // namespace Engine
