// One frame of a running race in the race scene with every effect on: both cars' simulation
// steps, the cameras (fit, follow, speed shake and dust), the parallax scenery, the waving road
// and the cars riding it, the lighting, the gauges, the in-race screen with its on-screen
// controls, layout and the draw list; and, apart, the software rasterisation of such a frame.
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputActions.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Cars/CarsService.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Races/RaceContent.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/RaceScenes.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The shipped content registered as start-up leaves it, a campaign race's session and the race
// scene, run until the cars are racing; the race is made endless so every measured frame races.
struct RunningRace {
    Engine::Runtime runtime;
    Engine::FrameRenderer frames{runtime};
    DragRaceGameSession* game = nullptr;

    RunningRace()
    {
        Engine::Screen::SetSize(1280, 720);
        auto& locator = AppServiceLocator::Instance();
        auto cars = ZorvaneDatabase::LoadFromContent();
        auto worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent();
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        Items::ZorvaneItemInfoMetaData::Register(types);
        auto items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        auto rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        for (auto* db : {static_cast<Korrin::Core::GameDatabase*>(cars.get()), static_cast<Korrin::Core::GameDatabase*>(worlds.get()),
                         static_cast<Korrin::Core::GameDatabase*>(items.get()), static_cast<Korrin::Core::GameDatabase*>(rpg.get())})
            db->InitializeCache();
        locator.Register(cars, ServiceLocatorScope::Application);
        locator.Register(worlds, ServiceLocatorScope::Application);
        locator.Register(items, ServiceLocatorScope::Application);
        locator.Register(std::make_shared<Cars::CarsService>(cars), ServiceLocatorScope::Application);
        auto races = Races::RaceContent::LoadFromContent({cars.get(), worlds.get(), items.get(), rpg.get()});
        auto race = races->FindRace(3);
        locator.Register(std::make_shared<Races::RaceSession>(race, Cars::CarsService(cars).CreareCarData(1), Races::RaceSession::GetSeed(*race), 3,
                                                              races->Campaign),
                         ServiceLocatorScope::Application);
        Scenes::RegisterRaceScenes(runtime);
        runtime.LoadScene(Scenes::RaceScene);
        for (int i = 0; i < 10 && !game; ++i) {
            Step();
            game = locator.Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get();
        }
        for (auto& car : game->CarSimulations) car->RaceDistanceMeters = 1e9f;
        Engine::InputActions::Current().ThrottleAction->Press();
        for (int i = 0; i < 3000 && game->GameState->RaceState != RaceState::Started; ++i) Step();
        for (int i = 0; i < 120; ++i) Step();  // up to speed, the countdown gone
    }
    void Step() { runtime.Frame(1.0 / 60); }
};

void BM_RaceSceneFrame(benchmark::State& state)
{
    RunningRace race;
    if (!race.game || race.game->GameState->RaceState != RaceState::Started) {
        state.SkipWithError("the race did not start");
        return;
    }
    long before = Bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        race.Step();
        benchmark::DoNotOptimize(race.frames.LastFrame().Count());
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(Bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_RaceSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The pixels of the last race frame at 1280 x 720, as the headless screenshot makes them.
void BM_RaceSceneRasterise(benchmark::State& state)
{
    RunningRace race;
    if (!race.game || race.game->GameState->RaceState != RaceState::Started) {
        state.SkipWithError("the race did not start");
        return;
    }
    race.Step();
    for (auto _ : state) benchmark::DoNotOptimize(race.frames.Rasterize());
}
BENCHMARK(BM_RaceSceneRasterise)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    setenv("ZORVANE_CONTENT_DIR", ZORVANE_SOURCE_DIR "/content", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
