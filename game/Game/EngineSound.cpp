/*
 * Streams an engine recording from a private buffer and shapes it by engine speed. OnUpdate sets
 * pitch and volume, while the audio callback copies frames and moves the play position through
 * start, loop and tail. The two sides share the position and the stop request as atomics. The
 * buffer and loop points are plain data, so they must be ready before the source receives the
 * stream, and the stream must be detached before the buffer is freed.
 */
#include "game/Game/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing {

EngineSound::~EngineSound() { DestroyClipData(); }

void EngineSound::OnWake()
{
    _source = GetGameObject()->GetComponent<Engine::AudioSource>();
    if (!_source) return;
    // Playback waits for the simulation's initialised event, which calls Play.
    _source->PlayOnAwake = false;
    _source->SetLoop(true);
}

void EngineSound::Initialize()
{
    if (!simulation) return;
    if (auto spec = simulation->CarSpecAsset()) {
        // A redline at or below the idle end would pin the pitch: keep the default then.
        if (spec->redlineRpm > minRPM) maxRPM = spec->redlineRpm;
        else Engine::Log::Warning("EngineSound: the car's redline lies below the idle end; the default top is used");
        // A recording that cannot be loaded leaves the configured clip in place.
        if (!spec->engineSoundClip.empty())
            if (auto recording = Engine::Assets::Current().LoadAudioClip(spec->engineSoundClip)) clip = recording;
    }
    PrepareClipData();
    // Subscribed after the clip is prepared, so the start event finds the stream already on the
    // source.
    _onInitialized = simulation->OnInitialized.SubscribeScoped([this] { CarSimulation_OnInitialized(); });
    _onRaceFinished = simulation->OnRaceFinished.SubscribeScoped([this](CarSimulation*) { CarSimulation_OnRaceFinished(); });
}

void EngineSound::Deinitialize()
{
    _onInitialized.Reset();
    _onRaceFinished.Reset();
    DestroyClipData();
}

void EngineSound::OnDestroy() { DestroyClipData(); }

void EngineSound::PrepareClipData()
{
    // The samples are copied out of the clip below, which needs a clip that holds them itself.
    if (!clip || clip->IsStreamed()) return;
    _clipChannels = clip->Channels();
    _clipFrequency = clip->Frequency();
    _clipLengthSamples = clip->LengthFrames();
    auto streamed = Engine::AudioClip::CreateStreamed("realtime_engine_sound", static_cast<int>(_clipLengthSamples), _clipChannels,
                                                      _clipFrequency, [this](std::span<float> data) { OnAudioFilterReadCallback(data); });
    // Halves go to the even neighbour (the default rounding mode).
    _clipLoopStart = std::llrint(double(loopStart) * _clipFrequency);
    // Loop points are counted in frames, not single floats: 8 seconds at 44100 Hz is frame 352800,
    // whatever the channel count.
    _clipLoopEnd = std::llrint(double(loopEnd) * _clipFrequency);
    const size_t count = static_cast<size_t>(_clipLengthSamples) * static_cast<size_t>(_clipChannels);
    auto data = std::make_unique<float[]>(count);
    std::copy_n(clip->Samples().begin(), count, data.get());
    // Complete before the source can ask for samples.
    _clipData = std::move(data);
    if (_source) _source->SetClip(std::move(streamed));
}

// Reached from Deinitialize, OnDestroy and the destructor, so it has to tolerate running again
// after the buffer is gone.
void EngineSound::DestroyClipData()
{
    if (_source) {
        // The stream leaves the audio thread (under the device lock) before the data goes.
        if (_source->Clip()) _source->SetClip(nullptr);
        _source->Stop();
    }
    _clipData.reset();
}

void EngineSound::CarSimulation_OnInitialized()
{
    if (!_source) return;
    // The opponent is already running: it starts in the loop, set before the first samples are read.
    if (isOpponent) _samplePos.store(_clipLoopStart, std::memory_order_relaxed);
    _source->Play();
}

// Only raises the flag; the callback makes the jump, so the position is not moved from two threads
// during play.
void EngineSound::CarSimulation_OnRaceFinished() { _stopRequested.store(true, std::memory_order_relaxed); }

void EngineSound::OnAudioFilterReadCallback(std::span<float> data)
{
    const float* recording = _clipData.get();
    const size_t channels = static_cast<size_t>(std::max(_clipChannels, 1));
    if (!recording) {
        std::fill(data.begin(), data.end(), 0.0f);
        return;
    }
    const size_t frames = data.size() / channels;
    // Read once per call, so a stop request takes effect at the start of a block.
    const bool stopping = _stopRequested.load(std::memory_order_relaxed);
    std::int64_t pos = _samplePos.load(std::memory_order_relaxed);
    for (size_t i = 0; i < frames; ++i) {
        // The end frame itself is outside the loop. With a loop from 176400 to 352800, frame
        // 352799 is followed by 176400; once stopping, any earlier position jumps to 352800 and
        // plays on from there.
        if (stopping && pos < _clipLoopEnd) pos = _clipLoopEnd;
        else if (!stopping && pos >= _clipLoopEnd) pos = _clipLoopStart;
        if (pos >= _clipLengthSamples) {
            // Past the recording the rest of the block is silenced, and the position is pinned to
            // the end so later calls stay silent.
            std::fill(data.begin() + static_cast<std::ptrdiff_t>(i * channels), data.end(), 0.0f);
            pos = _clipLengthSamples;
            break;
        }
        std::copy_n(recording + pos * static_cast<std::int64_t>(channels), channels, data.begin() + static_cast<std::ptrdiff_t>(i * channels));
        ++pos;
    }
    _samplePos.store(pos, std::memory_order_relaxed);
}

void EngineSound::OnUpdate()
{
    if (!simulation || !_source) return;
    const Simulation::CarState* state = simulation->State();
    if (!state) return;
    // Equal ends would divide by zero. With the default range of 900 to 8000, a speed of 4450
    // gives t 0.5, hence pitch 1.4 and volume 0.875.
    const float t = maxRPM == minRPM ? 0.0f : std::clamp((state->RPM - minRPM) / (maxRPM - minRPM), 0.0f, 1.0f);
    float pitch = minPitch + t * (maxPitch - minPitch);
    float volume = 0.75f + 0.25f * t;
    if (StopRequested()) {
        _stopTime += static_cast<float>(Engine::Time::DeltaTime());
        // The sound follows the engine for half a second after the finish, then settles to idle
        // over the next second. At a stop time of 1.0, s is 0.5 and both values are halfway there.
        const float s = std::clamp(_stopTime - 0.5f, 0.0f, 1.0f);
        pitch += (minPitch - pitch) * s;
        volume += (0.75f - volume) * s;
    }
    _source->SetPitch(pitch);
    _source->SetVolume(isOpponent ? volume * 0.5f : volume);
}

} // namespace DragRacing
