// The race simulation's costs: one sub-step through the real chain against the same physics
// written as one plain loop body, a full quarter mile, and a power-index run.
#include <algorithm>
#include <cmath>
#include <numbers>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "game/Cars/CarEntity.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Cars/PowerIndexSimulation.h"
#include "game/Cars/PowerIndexSimulationInputController.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Simulation/SimulationChain.h"
#include "game/Simulation/SimulationRunner.h"
#include "bench/support/AllocationCounter.h"

namespace {

using namespace DragRacing;
using namespace DragRacing::Simulation;

// The chain and the fused loop both advance by this step, 200 sub-steps to a simulated second, so
// their timings cover the same amount of work.
constexpr float RaceDt = 0.005f;
constexpr int BenchCarId = 3; // a tier B coupe

// The static database is loaded on the first call only, so cars built later, even inside a timed
// loop, don't read the content again.
std::shared_ptr<CarEntity> BenchCar()
{
    static auto database = ZorvaneDatabase::LoadFromContent();
    return database->GetCar(BenchCarId);
}

// A released car driven by the shift-at-target driver, through the real chain.
struct ChainCar {
    Engine::Random random{7};
    PowerIndexSimulationInputController controller;
    SimulationChain chain;
    SimulationRunner runner;
    CarState state;
    // Built with the address of state, and the chain with that of the controller, so a ChainCar
    // must stay where it was constructed: a copy's context would still write to the first car's
    // state.
    SimContext ctx;

    ChainCar()
    {
        auto entity = BenchCar();
        const CarSpecAsset& asset = *entity->CarSpecAsset;
        chain = SimulationChain::Build(asset, &controller, LaunchConfig::Race(), false, random);
        runner = SimulationRunner(chain.Systems);
        ctx = SimulationChain::MakeContext(RaceDt, asset, CarDerivedBuilder::Build(asset, entity->CarUpgradesData.get(), nullptr),
                                           &state, chain.ZonesModel.get());
    }
};

// The same car's same physics in one plain loop body: no systems, no context copies, zone
// tables read directly. The reference for what the chain's structure costs.
struct FusedCar {
    CarSpec spec;
    CarDerived derived;
    CarState s;
    Engine::Random random{7};
    float targets[GearRatioList::Capacity]{};
    float lastForce = 0;
    float latencyTimer = 0;
    // Tells the end of a latency that it came from the launch, which leaves the gear as it is.
    bool launchShift = false;
    bool shiftUp = false;
    bool waitingForStart = true;
    float pressTimer = 0;
    bool nitroInitialized = false;
    float dt = RaceDt;
    float smoothK = 0; // the loop invariants a hand-written loop computes once
    float gripE = 0;

    // The reference must have stepped once already, since the shift targets are read out of its
    // zones model here and then never refreshed.
    explicit FusedCar(const ChainCar& reference)
    {
        spec = reference.ctx.Spec;
        derived = reference.ctx.Derived;
        s = reference.state;
        for (int g = 0; g < spec.GearRatios.Count(); ++g) targets[g] = reference.chain.ZonesModel->GetShiftTargetRPM(g);
        s.RPM = spec.IdleRpm;
        // Rescales a blend of 0.15 per 1/60 s to this step: 0.005 s is 0.3 of that, 0.85^0.3 is
        // about 0.952, so each sub-step closes about 4.8% of the gap to the new force.
        smoothK = std::clamp(1.0f - std::pow(1.0f - 0.15f, std::max(0.0001f, dt * 60.0f)), 0.0f, 1.0f);
        // Maps an efficiency of 0.7 to 1 onto 0 to 1, then bends it: 0.85 gives 0.5, and 0.5^0.9
        // is about 0.54.
        gripE = std::pow(std::clamp((derived.DrivelineEfficiency - 0.7f) / 0.3f, 0.0f, 1.0f), 0.9f);
    }

    void Step()
    {
        const int gears = spec.GearRatios.Count();
        // Driver.
        bool pressUp = false;
        if (waitingForStart) {
            // Happens in the first sub-step only. The shift block below consumes the flag in the
            // same call, so the car starts with a latency and no drive force.
            s.ApplyLaunchShift = true;
            s.LaunchShiftResult = ShiftResult::Perfect;
            s.LaunchRPM = 4500;
            waitingForStart = false;
        } else {
            // The press lasts two sub-steps (0.01 s at 0.005 s each). The first opens the latency
            // and the second falls inside it, so one press changes one gear.
            if (!s.InShiftLatency && s.Gear < gears - 1 && targets[s.Gear] <= s.RPM) pressTimer = 0.01f;
            pressUp = pressTimer > 0;
            if (pressUp) pressTimer -= dt;
        }
        // Shift.
        if (s.InShiftLatency) {
            latencyTimer -= dt;
            if (latencyTimer <= 0) {
                // The gear changes when the timer runs out, not when the shift begins, and the
                // engine block pulls in the new gear within this same sub-step.
                s.InShiftLatency = false;
                if (!launchShift) s.Gear = std::max(0, std::min(s.Gear + (shiftUp ? 1 : -1), gears - 1));
            }
        } else if (s.ApplyLaunchShift) {
            s.ApplyLaunchShift = false;
            s.InShiftLatency = true;
            launchShift = true;
            latencyTimer = derived.ShiftLatency;
        } else if (pressUp && s.Gear < gears - 1) {
            launchShift = false;
            shiftUp = true;
            const float pw = std::max(1.0f, s.PerfectWidthRPM);
            const float d = std::fabs(s.RPM - s.TargetRPM);
            // The widths span both sides of the target, hence the halves. With widths of 200 and
            // 600, a shift 80 rpm off takes 0.7 of the latency, 250 off the full latency and 400
            // off twice that.
            const float factor = d <= pw / 2 ? 0.7f : d <= std::max(pw, s.GoodWidthRPM) / 2 ? 1.0f : 2.0f;
            latencyTimer = derived.ShiftLatency * factor;
            s.InShiftLatency = true;
        }
        // Nitro (this driver never presses it).
        if (!nitroInitialized) {
            s.NitroProgress = 1;
            s.NitroLeft = std::max(0.0f, derived.NitroCapacitySec);
            nitroInitialized = true;
        }
        // Engine through the smoothed torque.
        float desired = 0;
        // During a latency the desired force is zero but lastForce is left alone, so the pull
        // resumes from the smoothed value it had before the shift.
        if (!s.InShiftLatency) {
            float torque = s.RPM < spec.RedlineRpm + 500 ? std::max(0.0f, spec.TorqueCurve->Evaluate(s.RPM)) : 0.0f;
            // Scales the curve to the car's current power: 250 kW against a reference of 200
            // multiplies the torque by 1.25. If either figure is not positive, the curve is used
            // as it stands.
            if (spec.PowerRefKw > 0 && derived.EnginePowerEff_kW > 0) torque *= std::max(0.05f, derived.EnginePowerEff_kW / spec.PowerRefKw);
            const float eff = derived.DrivelineEfficiency <= 0 ? 0.85f : std::clamp(derived.DrivelineEfficiency, 0.7f, 1.0f);
            const float f = std::max(0.0f, eff * torque * spec.GearRatios.ClampedAt(s.Gear) * std::max(0.01f, spec.FinalDrive) /
                                               std::max(0.01f, spec.WheelRadius));
            lastForce += (f - lastForce) * smoothK;
            desired = lastForce;
        }
        // Traction.
        float mu = 1.1f * (0.9f + 0.25f * gripE);
        // Grip fades linearly above 27.78 m/s, by 5% at 41.67 and by 10% from 55.56 on.
        if (s.Vel > 27.78f) mu *= 1.0f - 0.1f * std::clamp((s.Vel - 27.78f) / (55.56f - 27.78f), 0.0f, 1.0f);
        mu = std::clamp(mu, 0.2f, 2.0f);
        const float share = spec.WheelDrive == WheelDriveType::FWD ? 0.63f : spec.WheelDrive == WheelDriveType::RWD ? 0.57f : 1.0f;
        const float max = mu * std::max(100.0f, std::max(1.0f, derived.MassEffKg) * 9.80665f * share) * (1.0f + 0.00025f * s.Vel * s.Vel);
        const float real = std::min(desired, max);
        // The share of the wanted force that the tyres could not pass on: 8000 wanted with 6000
        // available is a slip of 0.25.
        s.WheelSlip = desired > 0 ? std::clamp((desired - real) / desired, 0.0f, 1.0f) : 0.0f;
        // Aero and integration.
        const float aero = s.Vel * std::fabs(s.Vel) * spec.AeroCoefficient * 0.6125f;
        const float a = (real - aero) / std::max(1.0f, derived.MassEffKg);
        s.Vel += dt * a;
        // Uses the speed just updated, so swapping these two lines would change every position and
        // finishing time.
        s.Pos += dt * s.Vel;
        s.Accel = a;
        // Road speed turned back into engine speed: 10 m/s on a 0.3 m wheel with ratios 3 and 4 is
        // 400 rad/s, about 3820 rpm.
        const float w = s.Vel / std::max(0.001f, spec.WheelRadius) * spec.GearRatios.ClampedAt(s.Gear) *
                        std::max(0.01f, spec.FinalDrive) * 60.0f / (2.0f * std::numbers::pi_v<float>);
        // In the lowest gear the revs are held near the launch rpm, so a car at rest still has
        // torque: idle 1000 and launch 4500 give a floor of 4150.
        const float floor = s.Gear == 0 ? spec.IdleRpm + 0.9f * (std::min(s.LaunchRPM, spec.RedlineRpm) - spec.IdleRpm) : spec.IdleRpm;
        const float ceiling = spec.RedlineRpm + static_cast<float>(random.Range(500, 600));
        s.Time += dt;
        s.RPM = w < floor ? floor : w > ceiling ? ceiling : w;
        // Zones.
        s.TargetRPM = targets[std::max(0, std::min(s.Gear, gears - 1))];
        s.ShowZones = s.Gear < gears - 1;
    }
};

void BM_SubStepChain(benchmark::State& bench)
{
    ChainCar car;
    // Read after the car is built, so its construction doesn't count towards the allocations per
    // sub-step.
    const long before = Bench::Allocations();
    long steps = 0;
    for (auto _ : bench) {
        car.runner.StepInPlace(car.ctx);
        benchmark::DoNotOptimize(car.state.Pos);
        ++steps;
        if (car.state.Pos > 402.336f) { // back to the line, keeping the systems' memory
            car.state.Pos = 0;
            car.state.Vel = 0;
            car.state.Gear = 0;
        }
    }
    bench.counters["allocs_per_substep"] = static_cast<double>(Bench::Allocations() - before) / static_cast<double>(std::max(1L, steps));
}
BENCHMARK(BM_SubStepChain);

void BM_SubStepFused(benchmark::State& bench)
{
    ChainCar reference;
    reference.ctx = reference.runner.Step(reference.ctx); // builds the zone tables
    FusedCar car(reference);
    for (auto _ : bench) {
        car.Step();
        benchmark::DoNotOptimize(car.s.Pos);
        if (car.s.Pos > 402.336f) {
            // The same three fields are reset as for the chain; waitingForStart stays false, so
            // later runs get no second launch.
            car.s.Pos = 0;
            car.s.Vel = 0;
            car.s.Gear = 0;
        }
    }
}
BENCHMARK(BM_SubStepFused);

void BM_QuarterMile(benchmark::State& bench)
{
    for (auto _ : bench) {
        // Built inside the timed loop, so the figure includes assembling the chain as well as
        // driving the distance.
        ChainCar car;
        while (car.state.Pos < 402.336f) car.runner.StepInPlace(car.ctx);
        benchmark::DoNotOptimize(car.state.Time);
    }
}
BENCHMARK(BM_QuarterMile)->Unit(benchmark::kMicrosecond);

void BM_PowerIndex(benchmark::State& bench)
{
    Engine::Runtime runtime;
    Cars::CarData car;
    car.CarEntity = BenchCar();
    const PowerIndexSimulation simulation;
    std::string debug;
    for (auto _ : bench) benchmark::DoNotOptimize(simulation.ComputePowerIndex(car, debug));
}
BENCHMARK(BM_PowerIndex)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
