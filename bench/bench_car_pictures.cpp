// Car pictures: a build of a car with every layer from a design whose sprites are cached, a
// rebuild with nothing changed (which must do no work), a 512 x 512 capture, and a first build
// whose SVG sprites are rasterised on the way.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "game/Cars/CarCaptureRig.h"
#include "game/Cars/CarVisualizerRig.h"
#include "game/Database/ZorvaneDatabase.h"

namespace {

using namespace DragRacing;
using namespace DragRacing::Cars;
using L = CarDesignLayers;

std::shared_ptr<CarDesign> EveryLayer(int colour)
{
    auto design = std::make_shared<CarDesign>();
    *design->Parts = {{L::shadow, {0, 0}},       {L::body, {0, colour}},        {L::windows, {0, colour}},
                      {L::chassis, {0, 0}},      {L::front_bumper, {1, colour}}, {L::rear_bumper, {1, colour}},
                      {L::side_skirt, {1, colour}}, {L::front_lip, {1, 0}},       {L::rear_wing, {2, colour}},
                      {L::roof_rack, {1, 0}},    {L::decals, {1, 0}},           {L::front_rims, {2, 0}},
                      {L::front_tires, {1, 0}},  {L::neon, {1, 1}}};
    return design;
}

struct World {
    Engine::Runtime runtime;
    Engine::TestDriver driver{runtime};
    std::shared_ptr<ZorvaneDatabase> cars = ZorvaneDatabase::LoadFromContent();
    CarVisualizer* vis = CarVisualizerRig::Create(nullptr, "Car", cars->Art);
    // Holds every sprite of the design, so the measured builds find them in the cache.
    CarVisualizer* warm = CarVisualizerRig::Create(nullptr, "Warm", cars->Art);

    World()
    {
        for (CarVisualizer* v : {vis, warm}) {
            v->designData = cars->GetCar(4)->CarDesignData;
            v->currentDesign = EveryLayer(0);
            v->Refresh();
        }
        driver.Step(20);
    }
    // Refreshes and steps frames until the build calls back.
    void Build()
    {
        bool done = false;
        vis->Refresh([&done] { done = true; });
        while (!done) driver.Step(1);
    }
};

void BM_FullBuildCachedSprites(benchmark::State& state)
{
    World world;
    int colour = 0;
    for (auto _ : state) {
        world.vis->currentDesign = EveryLayer(++colour % 10);
        world.Build();
    }
}
BENCHMARK(BM_FullBuildCachedSprites)->Unit(benchmark::kMicrosecond);

void BM_RebuildWithNothingChanged(benchmark::State& state)
{
    World world;
    world.Build();
    for (auto _ : state) {
        bool done = false;
        world.vis->Refresh([&done] { done = true; });
        benchmark::DoNotOptimize(done);
    }
}
BENCHMARK(BM_RebuildWithNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_Capture512(benchmark::State& state)
{
    World world;
    auto* service = CarCaptureRig::Create(world.cars->Art);
    auto design = EveryLayer(3);
    auto data = world.cars->GetCar(4)->CarDesignData;
    SimpleCaptureService::CaptureSettings settings;
    service->warmupFrames = 0;
    for (auto _ : state) {
        auto result = service->CaptureWithSharedAsync(settings, [&](CarVisualizer& vis) {
            vis.designData = data;
            vis.currentDesign = design;
        });
        while (!result.IsDone()) world.driver.Step(1);
        benchmark::DoNotOptimize(result.Result());
    }
}
BENCHMARK(BM_Capture512)->Unit(benchmark::kMillisecond);

// The sprites are let go before each build, so each one is rasterised from its SVG again.
void BM_FirstBuildRasterisingSvg(benchmark::State& state)
{
    World world;
    Engine::GameObject::Destroy(world.warm->GetGameObject());
    world.driver.Step(1);
    int colour = 0;
    for (auto _ : state) {
        world.vis->Clear();
        world.vis->currentDesign = EveryLayer(++colour % 10);
        world.Build();
    }
}
BENCHMARK(BM_FirstBuildRasterisingSvg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
