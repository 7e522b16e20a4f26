/*
 * Steps the race simulation in fixed 0.01 s steps until the car passes the distance or the time
 * bound, then turns the elapsed time into an index. ComputePowerIndex builds the car's derived
 * values, the system chain and a scripted controller afresh on each call, so no run state carries
 * over to the next. EditorTest calls it three times on a temporary car and stores the results in
 * the spec asset.
 */
#include "game/Cars/PowerIndexSimulation.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/PowerIndexSimulationInputController.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Simulation/SimulationChain.h"
#include "game/Simulation/SimulationRunner.h"

namespace DragRacing {

// Linear and unclamped: 16 s gives 100, 10 s gives 650, and the 120 s bound gives -9433 (from
// -9433.33), so slow cars rate below zero.
std::int32_t PowerIndexSimulation::IndexForTime(float t)
{
    const float index = (t - 16.0f) / -6.0f * 550.0f + 100.0f;
    return static_cast<std::int32_t>(index); // truncates toward zero
}

std::int32_t PowerIndexSimulation::ComputePowerIndex(const Cars::CarData& carData, std::string& debug,
                                                     const CarUpgradeLevels* overrideUpgrades) const
{
    const CarEntity* entity = carData.CarEntity.get();
    if (!entity || !entity->CarSpecAsset) {
        Engine::Log::Error("PowerIndexSimulation: the car has no entity with a spec asset");
        debug = "No car spec\n";
        return IndexForTime(MAX_SIMULATED_SECONDS);
    }
    const Simulation::CarSpecAsset& asset = *entity->CarSpecAsset;
    // An override replaces the car's own levels completely; the two are not merged.
    const CarUpgradeLevels* levels = overrideUpgrades ? overrideUpgrades : carData.Upgrades.get();
    const Simulation::CarDerived derived = Simulation::CarDerivedBuilder::Build(asset, entity->CarUpgradesData.get(), levels);

    Simulation::LaunchConfig launch = Simulation::LaunchConfig::Race();
    launch.PerfectWidthRPM = 500;
    launch.GoodWidthRPM = 2500;
    // The controller performs its launch once per instance, so each run needs a new one. The chain
    // holds its address, so it must outlive the runner.
    PowerIndexSimulationInputController controller;
    Simulation::SimulationChain chain =
        Simulation::SimulationChain::Build(asset, &controller, launch, false, Engine::Runtime::Current().SharedRandom());
    // Only the systems move into the runner. The context below takes a plain pointer to the
    // chain's zones model, so the chain has to stay in scope until the loop ends.
    const Simulation::SimulationRunner runner(std::move(chain.Systems));

    Simulation::CarState state;
    Simulation::SimContext ctx = Simulation::SimulationChain::MakeContext(0.01f, asset, derived, &state, chain.ZonesModel.get());

    debug = "Starting simulation...\n";
    // No gear equals -1, so the first step already logs the starting gear.
    int lastGear = -1;
    // Written as "not past" so a position gone NaN (a broken spec) never counts as covered.
    while (!(state.Pos > RACE_DISTANCE) && state.Time < MAX_SIMULATED_SECONDS) {
        const float rpmBefore = state.RPM;
        runner.StepInPlace(ctx);
        if (state.Gear != lastGear) {
            // Gears count from zero, so 2 is third gear. The flag is set after the step and takes
            // effect from the next one.
            if (state.Gear == 2) state.NitroActive = true; // burns whatever capacity the car has
            debug += Engine::Format("Gear: {0}>{1}\tRPM: {2:F0}/{3:F0}\tTime: {4:F2}s,\tPos: {5:F1}m\n", state.Gear,
                                    state.Gear + 1, rpmBefore, state.RPM, state.Time, state.Pos);
            lastGear = state.Gear;
        }
    }
    float t = state.Time;
    // Repeats the loop's distance test, because the loop also ends on time. A NaN time fails the
    // loop's comparison too and is rated at the bound here.
    if (!(state.Pos > RACE_DISTANCE) || !std::isfinite(t)) {
        t = MAX_SIMULATED_SECONDS;
        debug += Engine::Format("Stopped at {0:F2}s without covering the distance\n", t);
    } else {
        debug += Engine::Format("Finished in {0:F2}s\n", t);
    }
    return IndexForTime(t);
}

void PowerIndexSimulation::EditorTest(const std::shared_ptr<Simulation::CarSpecAsset>& asset)
{
    if (!asset) return;
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = asset;
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    Cars::CarData car;
    car.CarEntity = entity;
    const PowerIndexSimulation simulation;

    asset->simulatedBasePowerIndex = simulation.ComputePowerIndex(car, asset->simulatedBaseDebug);

    CarUpgradeLevels installed;
    installed.Engine.Level = 1;
    // The car shares this entity, so changing its upgrade data is enough for the next run to see
    // it. The two upgraded runs differ only in the last value, 0 and then 100.
    entity->CarUpgradesData->Engine.Upgrades = {{"Level 1", {100, 100, 100, 100, 0}, {}}};
    asset->simulatedUpgradedPowerIndex = simulation.ComputePowerIndex(car, asset->simulatedUpgradedDebug, &installed);
    entity->CarUpgradesData->Engine.Upgrades = {{"Level 1", {100, 100, 100, 100, 100}, {}}};
    asset->simulatedNitroUpgradedPowerIndex = simulation.ComputePowerIndex(car, asset->simulatedNitroUpgradedDebug, &installed);
}

} // namespace DragRacing
