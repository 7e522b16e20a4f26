/*
 * Opens one OpenAL device for the process and makes the sources and buffers that play on it. The
 * constructor tries the output device if that was asked for, then the loopback one; if neither
 * opens there is no context, and new sources and buffers come back as 0. Streams are pumped from
 * one shared list, by a thread for real output or by Render for loopback. Both paths hold the same
 * lock during a pass.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/AudioStream.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// Read only in the constructor, so setting it after the first Instance call changes nothing.
bool g_preferOutput = false;
}

AudioDevice& AudioDevice::Instance()
{
    static AudioDevice device;
    return device;
}

void AudioDevice::PreferOutputDevice() { g_preferOutput = true; }

AudioDevice::AudioDevice()
{
    if (g_preferOutput && OpenOutput()) return;
    if (!OpenLoopback()) {
        Log::Warning("OpenAL Soft has no loopback device: the game is silent.");
        return;
    }
    if (g_preferOutput) Log::Info("No audio device: sound renders into nothing.");
}

AudioDevice::~AudioDevice()
{
    // The thread is stopped and joined before the context goes, so that no stream is pumped
    // against a destroyed one. The wait is normally one pass plus the short sleep.
    _stop = true;
    if (_thread.joinable()) _thread.join();
    if (_context) {
        // A context should not be current while it is destroyed, and the device can close only
        // once its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(_context));
    }
    if (_device) alcCloseDevice(static_cast<ALCdevice*>(_device));
    _context = nullptr;
    _device = nullptr;
}

bool AudioDevice::OpenOutput()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    _device = device;
    _context = context;
    _kind = Kind::Output;
    // Started last, when the context is already current, because streams may be pumped at once.
    _thread = std::thread([this] { AudioThread(); });
    return true;
}

bool AudioDevice::OpenLoopback()
{
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    // Both loopback calls belong to an extension, so their addresses are looked up at run time.
    // The render one is kept as a plain pointer, which spares the header the OpenAL types.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    _render = reinterpret_cast<void*>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !_render) return false;
    ALCdevice* device = open(nullptr);
    if (!device) return false;
    // Float stereo at a fixed rate, without the limiter, so a rendered buffer is the plain mix.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, LoopbackFrequency, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
                                 ALC_HRTF_SOFT, ALC_FALSE, 0};
    // The attributes must match what Render's callers allow for: two floats per frame at
    // LoopbackFrequency.
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return false;
    }
    _device = device;
    _context = context;
    _kind = Kind::Loopback;
    return true;
}

void AudioDevice::Render(float* out, int frames)
{
    if (_kind != Kind::Loopback) {
        std::fill(out, out + 2 * static_cast<ptrdiff_t>(frames), 0.0f);
        return;
    }
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(_render);
    while (frames > 0) {
        const int chunk = std::min(frames, ChunkFrames);
        // Streams are topped up before every chunk, so a long request can't outrun them by more
        // than 256 frames. A request for 600 frames runs as 256, 256 and 88, with three pumps.
        PumpStreams();
        render(static_cast<ALCdevice*>(_device), out, chunk);
        out += 2 * chunk;
        frames -= chunk;
    }
}

std::vector<float> AudioDevice::Render(int frames)
{
    std::vector<float> out(2 * static_cast<size_t>(std::max(frames, 0)));
    Render(out.data(), frames);
    return out;
}

void AudioDevice::PumpStreams()
{
    // The lock is held for the whole pass, so RemoveStream returns only when no pump is running
    // and its caller may then destroy the stream. The mutex isn't recursive: a stream must not add
    // or remove streams from inside Pump.
    std::lock_guard lock(_mutex);
    for (AudioStream* stream : _streams) stream->Pump();
}

void AudioDevice::AudioThread()
{
    while (!_stop) {
        PumpStreams();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void AudioDevice::AddStream(AudioStream* stream)
{
    std::lock_guard lock(_mutex);
    // A stream added twice is listed once, so it isn't pumped twice in a pass and one removal is
    // enough.
    if (std::find(_streams.begin(), _streams.end(), stream) == _streams.end()) _streams.push_back(stream);
}

void AudioDevice::RemoveStream(AudioStream* stream)
{
    std::lock_guard lock(_mutex);
    _streams.erase(std::remove(_streams.begin(), _streams.end(), stream), _streams.end());
}

unsigned AudioDevice::MakeSource()
{
    if (!_context) return 0;
    ALuint source = 0;
    // OpenAL keeps an error until it is read. Clearing an old one first makes the check below
    // speak for alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Every sound is heard as it is: no position, no distance fade.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    return source;
}

void AudioDevice::DeleteSource(unsigned source)
{
    if (!_context || !source) return;
    ALuint id = source;
    // Stopping and detaching first frees the source's hold on its buffer, which OpenAL won't
    // delete while it is in use.
    alSourceStop(id);
    alSourcei(id, AL_BUFFER, 0);
    alDeleteSources(1, &id);
}

unsigned AudioDevice::MakeBuffer(int channels, int frequency, const float* samples, size_t count)
{
    if (!_context) return 0;
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    // OpenAL copies the samples here, so the caller's array need not outlive the call. The size is
    // in bytes: 1000 floats are 4000. Any channel count other than 2 is taken as mono.
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples,
                 static_cast<ALsizei>(count * sizeof(float)), frequency);
    if (alGetError() != AL_NO_ERROR) {
        // The name was made before the upload failed, so it must be given back; callers see 0
        // either way.
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

void AudioDevice::DeleteBuffer(unsigned buffer)
{
    if (!_context || !buffer) return;
    ALuint id = buffer;
    alDeleteBuffers(1, &id);
}

} // namespace Engine
