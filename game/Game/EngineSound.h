#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/BaseActorComponent.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace DragRacing {

class CarSimulation;

// A car's engine: its recording's start, then a loop whose pitch and volume follow the engine
// speed, and after the finish its tail. The samples are streamed from our own copy of the
// recording, so the loop points and the jump to the tail are exact to the sample.
class EngineSound final : public Korrin::Core::BaseActorComponent {
public:
    ~EngineSound() override;

    void Initialize() override;
    void Deinitialize() override;
    // The streamed clip's sample callback (audio thread): interleaved floats, as many frames as fit.
    void OnAudioFilterReadCallback(std::span<float> data);

    std::int64_t SamplePosition() const { return _samplePos.load(std::memory_order_relaxed); }
    bool StopRequested() const { return _stopRequested.load(std::memory_order_relaxed); }
    std::int64_t ClipLoopStart() const { return _clipLoopStart; }
    std::int64_t ClipLoopEnd() const { return _clipLoopEnd; }

    // Set in the scene content.
    Engine::Ref<CarSimulation> simulation;
    float minPitch = 0.8f;
    float maxPitch = 2.0f;
    float minRPM = 900;
    float maxRPM = 8000;   // the car's redline replaces it at initialisation
    float loopStart = 4;   // seconds into the recording
    float loopEnd = 8;     // what follows is the tail
    bool isOpponent = false;
    std::shared_ptr<Engine::AudioClip> clip; // used when the car has no recording of its own

protected:
    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void PrepareClipData();
    void DestroyClipData();
    void CarSimulation_OnInitialized();
    void CarSimulation_OnRaceFinished();

    Engine::Ref<Engine::AudioSource> _source;
    int _clipChannels = 0;
    int _clipFrequency = 0;
    std::int64_t _clipLengthSamples = 0;
    std::unique_ptr<float[]> _clipData;
    std::int64_t _clipLoopStart = 0;
    std::int64_t _clipLoopEnd = 0;
    std::atomic<std::int64_t> _samplePos{0};
    std::atomic<bool> _stopRequested{false};
    float _stopTime = 0;
    Engine::ScopedSubscription _onInitialized;
    Engine::ScopedSubscription _onRaceFinished;
};

} // namespace DragRacing
