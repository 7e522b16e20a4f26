/*
 * Builds the two sorts of clip and hands decoded ones to the audio device. Decode turns a file
 * into floats and passes them to FromSamples, while CreateStreamed keeps only a callback and holds
 * no samples. A decoded clip owns its device buffer, which is made when first asked for and
 * deleted with the clip.
 */
#include "engine/audio/AudioClip.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/audio/AudioDevice.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int channels, int frequency, std::vector<float> samples)
{
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_frequency = frequency;
    // A frame is one sample per channel, so 10 floats in stereo are 5 frames. Zero channels give
    // length 0 rather than a division by zero.
    clip->_lengthFrames = channels > 0 ? static_cast<int>(samples.size() / static_cast<size_t>(channels)) : 0;
    clip->_samples = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateStreamed(std::string name, int lengthFrames, int channels, int frequency,
                                                     SampleCallback callback)
{
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    clip->_channels = channels;
    clip->_frequency = frequency;
    clip->_lengthFrames = lengthFrames;
    clip->_callback = std::move(callback);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& path, std::string& error)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // With no file open, libsndfile keeps the reason under the null handle.
        error = sf_strerror(nullptr);
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip;
    // A file's header is outside input: check it before allocating.
    if (info.channels < 1 || info.channels > 2) error = "only mono and stereo sounds are played";
    else if (info.samplerate < 8000 || info.samplerate > 192000) error = "unsupported sample rate";
    else if (info.frames < 0 || info.frames > MaxFrames) error = "too long";
    else {
        std::vector<float> samples(static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels));
        const sf_count_t read = sf_readf_float(file, samples.data(), info.frames);
        // A file whose header promises no frames passes and becomes an empty clip; one that
        // promises some but yields none is refused.
        if (read <= 0 && info.frames > 0) error = "no samples";
        else {
            // A file cut short gives fewer frames than its header says, so the tail is dropped and
            // the clip's length matches what was decoded.
            samples.resize(static_cast<size_t>(read) * static_cast<size_t>(info.channels));
            clip = FromSamples(path, info.channels, info.samplerate, std::move(samples));
        }
    }
    sf_close(file);
    return clip;
}

AudioClip::~AudioClip()
{
    if (_buffer) AudioDevice::Instance().DeleteBuffer(_buffer);
}

unsigned AudioClip::BufferId()
{
    // Streamed and empty clips have nothing to upload and stay at 0. A failed upload also leaves
    // 0, so the next call tries again.
    if (_buffer || IsStreamed() || _samples.empty()) return _buffer;
    _buffer = AudioDevice::Instance().MakeBuffer(_channels, _frequency, _samples.data(), _samples.size());
    return _buffer;
}

} // namespace Engine
