#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class AudioStream;

// The process's OpenAL Soft device and context. Headless runs and tests open the loopback device,
// which mixes only when asked (Render, on the virtual clock); the game with a window asks for the
// system's output device first and falls back to the loopback device when there is none. Streams
// are refilled by our audio thread (output device) or just before each small rendered chunk
// (loopback), always under the device lock.
class AudioDevice final {
public:
    enum class Kind { None, Output, Loopback };
    static constexpr int LoopbackFrequency = 48000;
    static constexpr int ChunkFrames = 256;

    static AudioDevice& Instance();
    // Call before the first use: the device opened will be the system's output device.
    static void PreferOutputDevice();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    Kind GetKind() const { return _kind; }
    // Loopback only: mixes frames of stereo into out (2 × frames floats); zeros otherwise.
    void Render(float* out, int frames);
    std::vector<float> Render(int frames);

    // Streams being fed; added and removed under the lock, so a removed stream is never read again.
    std::mutex& Mutex() { return _mutex; }
    void AddStream(AudioStream* stream);
    void RemoveStream(AudioStream* stream);

    unsigned MakeSource();
    void DeleteSource(unsigned source);
    unsigned MakeBuffer(int channels, int frequency, const float* samples, size_t count);
    void DeleteBuffer(unsigned buffer);
    bool HasContext() const { return _context != nullptr; }

private:
    AudioDevice();
    bool OpenOutput();
    bool OpenLoopback();
    void PumpStreams();
    void AudioThread();

    Kind _kind = Kind::None;
    void* _device = nullptr;
    void* _context = nullptr;
    std::mutex _mutex;
    std::vector<AudioStream*> _streams;
    std::thread _thread;
    std::atomic<bool> _stop{false};
    void* _render = nullptr; // alcRenderSamplesSOFT
};

} // namespace Engine
