/*
 * Streams a clip through one OpenAL source by cycling a fixed set of buffers. Start fills and
 * queues the whole set; each later Pump takes back the buffers already played, has Fill load them
 * with new samples and queues them again behind the rest. Start and Halt lock the device mutex
 * themselves, while Pump takes no lock and relies on its caller holding it.
 */
#include "engine/audio/AudioStream.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <mutex>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace Engine {

AudioStream::AudioStream(unsigned source, std::shared_ptr<AudioClip> clip) : _source(source), _clip(std::move(clip))
{
    auto& device = AudioDevice::Instance();
    // One float per channel per frame: 1024 stereo frames need 2048.
    _scratch.resize(static_cast<size_t>(BufferFrames) * static_cast<size_t>(_clip->Channels()));
    if (device.HasContext() && _source) {
        alGenBuffers(BufferCount, _buffers.data());
        // A looping source never reports queued buffers as processed, so Pump would get nothing to
        // refill.
        alSourcei(_source, AL_LOOPING, AL_FALSE);
    }
    device.AddStream(this);
}

AudioStream::~AudioStream()
{
    auto& device = AudioDevice::Instance();
    device.RemoveStream(this);
    if (!device.HasContext() || !_source) return;
    alSourceStop(_source);
    // OpenAL refuses to delete a buffer that is still attached to a source.
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteBuffers(BufferCount, _buffers.data());
}

void AudioStream::Start()
{
    auto& device = AudioDevice::Instance();
    std::lock_guard lock(device.Mutex());
    // Set before the early return, so Running() is true even without a context or source.
    _running = true;
    if (!device.HasContext() || !_source) return;
    // On a restart this empties the old queue; queued buffers can't be given new data.
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
    for (unsigned buffer : _buffers) Fill(buffer);
    alSourceQueueBuffers(_source, BufferCount, _buffers.data());
    alSourcePlay(_source);
}

void AudioStream::Halt()
{
    auto& device = AudioDevice::Instance();
    std::lock_guard lock(device.Mutex());
    _running = false;
    if (!device.HasContext() || !_source) return;
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
}

void AudioStream::Pump()
{
    // The first name is still 0 when the constructor generated no buffers.
    if (!_running || !_source || !_buffers[0]) return;
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Fill(buffer);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // Ran dry between two refills: carry on from the buffers just queued.
    if (state != AL_PLAYING) alSourcePlay(_source);
}

void AudioStream::Fill(unsigned buffer)
{
    _clip->Read(_scratch);
    // alBufferData copies the samples, so one scratch array serves every buffer in turn.
    alBufferData(buffer, _clip->Channels() == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, _scratch.data(),
                 static_cast<ALsizei>(_scratch.size() * sizeof(float)), _clip->Frequency());
}

} // namespace Engine
