// Mixing one second of audio at 48 kHz on the loopback device: two streamed engines (their
// sample callbacks on the mixing thread), the music and eight one-shots. The figure to watch is
// the CPU time per iteration (one second of sound; 20 ms is 2% of a core) and "allocs", the
// allocations made while mixing, which should be 0.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarPawn.h"
#include "game/Game/CarSimulation.h"
#include "game/Game/DragRaceAIController.h"
#include "game/Game/EngineSound.h"

namespace {

using namespace DragRacing;

EngineSound* MakeEngine(const char* recording, bool opponent, float rpm)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    spec->engineSoundClip = recording;
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = spec;
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    auto* object = Engine::GameObject::Create("Car");
    auto* pawn = object->AddComponent<Actors::CarPawn>();
    auto* simulation = object->AddComponent<CarSimulation>();
    object->AddComponent<Engine::AudioSource>();
    auto* sound = object->AddComponent<EngineSound>();
    sound->simulation = simulation;
    sound->isOpponent = opponent;
    sound->loopStart = 1.5f;
    sound->loopEnd = 3.5f;
    pawn->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(simulation), Engine::Ref<Korrin::Core::BaseActorComponent>(sound)};
    pawn->CarData = std::make_shared<Cars::CarData>();
    pawn->CarData->CarEntity = entity;
    auto* driver = Engine::GameObject::Create("AI")->AddComponent<DragRaceAIController>();
    driver->Possess(pawn);
    driver->Initialize(1, 1, 1, 2, 27.78f);
    pawn->Initialize();
    simulation->SimContext().State->RPM = rpm;
    return sound;
}

void BM_MixOneSecond(benchmark::State& state)
{
    Engine::Runtime runtime;
    auto& assets = Engine::Assets::Current();
    assets.ContentRoot = ZORVANE_SOURCE_DIR "/content";
    MakeEngine("audio/engine/engine_a", false, 6000);
    MakeEngine("audio/engine/engine_x", true, 7000);
    runtime.Frame(1.0 / 60); // pitch and volume from the engine speed

    auto* music = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
    music->SetClip(assets.LoadAudioClip("audio/music/race_loop"));
    music->SetLoop(true);
    music->Play();
    auto* effects = Engine::GameObject::Create("Effects")->AddComponent<Engine::AudioSource>();
    std::vector<std::shared_ptr<Engine::AudioClip>> shots;
    for (const char* key : {"audio/effects/win_sting", "audio/effects/lose_sting", "audio/effects/nitro", "audio/effects/tyre_screech"})
        shots.push_back(assets.LoadAudioClip(key));

    auto& device = Engine::AudioDevice::Instance();
    std::vector<float> out(2 * 48000);
    device.Render(out.data(), 4800); // warm: buffers made, voices allocated
    long allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 8; ++i) effects->PlayOneShot(shots[static_cast<size_t>(i) % shots.size()], 0.5f);
        state.ResumeTiming();
        const long before = Bench::Allocations();
        device.Render(out.data(), 48000);
        allocations += Bench::Allocations() - before;
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
