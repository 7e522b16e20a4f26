/*
 * Drives the simulation's systems one at a time from hand-set inputs and state, then sends a whole
 * chain down the track twice to compare two ways of calling it. A system's Tick takes the context
 * by value and returns it, so tests assign the result back, while the car's state is reached
 * through a pointer in the context and changes in place. Where one system needs another's results,
 * as a shift judgement needs the zones, the test ticks them in that order. Random sources have
 * fixed seeds, so a run can be repeated exactly.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Cars/PowerIndexSimulationInputController.h"
#include "game/Simulation/DynamicsIntegrator.h"
#include "game/Simulation/LaunchModel.h"
#include "game/Simulation/NitroModel.h"
#include "game/Simulation/RPMZonesModel.h"
#include "game/Simulation/ShiftModel.h"
#include "game/Simulation/SimulationChain.h"
#include "game/Simulation/SimulationRunner.h"

using namespace DragRacing::Simulation;

namespace {

// A released default car with its own state, for driving single systems.
struct Car {
    CarSpecAsset asset;
    // The context keeps a pointer to this member, so a Car has to stay where it was built; a
    // copy's ctx would still drive the original's state.
    CarState state;
    SimContext ctx;
    // dt is the length of a sub-step in seconds. Tests turn tick counts into time with it: 200
    // ticks at the default 0.005 make one second.
    Car(float dt = 0.005f)
    {
        ctx = SimulationChain::MakeContext(dt, asset, CarDerivedBuilder::Build(asset, nullptr, nullptr), &state, nullptr);
    }
};

} // namespace

TEST(LaunchModel, JudgementBoundaries)
{
    Engine::Random random(1);
    LaunchModel launch(LaunchConfig::Race(), random);
    Car car;
    // The widths passed below, 750 and 4000, are full widths centred on the 4500 target. Perfect
    // therefore runs from 4125 to 4875 and Good from 2500 to 6500, both ends included, and one rpm
    // further out is Early or Late.
    const std::pair<float, ShiftResult> cases[] = {
        {4125, ShiftResult::Perfect}, {4875, ShiftResult::Perfect}, {4500, ShiftResult::Perfect},
        {2500, ShiftResult::Good},    {6500, ShiftResult::Good},    {2499, ShiftResult::Early},
        {6501, ShiftResult::Late},    {950, ShiftResult::Early},
    };
    for (auto [rpm, expected] : cases) {
        car.state.RPM = rpm;
        EXPECT_EQ(launch.EvaluateCurrentRpm(car.ctx, 4500, 750, 4000), expected) << rpm;
    }
}

TEST(LaunchModel, StagingRevsAndTargetIsReachedOnlyOnAnUpwardPass)
{
    Engine::Random random(7);
    LaunchModel launch(LaunchConfig::Race(), random);
    int reached = 0;
    launch.OnTargetRPMReached.Subscribe([&] { ++reached; });
    Car car;
    car.state.RPM = 6000; // already above the target when staging begins
    launch.BeginStaging(car.ctx);
    car.ctx.Inputs.Throttle = true;
    // One second of held throttle. The revs stay above the target throughout, so no upward pass
    // can be counted.
    for (int i = 0; i < 200; ++i) car.ctx = launch.Tick(car.ctx);
    EXPECT_EQ(reached, 0);
    EXPECT_LE(car.state.RPM, 7700);
    EXPECT_GT(car.state.RPM, 7000);

    car.ctx.Inputs.Throttle = false;
    // Two seconds without throttle bring the engine down to idle. The target is passed on the way,
    // but downwards, so the counter must still be 0.
    for (int i = 0; i < 400; ++i) car.ctx = launch.Tick(car.ctx);
    EXPECT_NEAR(car.state.RPM, 950, 20);
    EXPECT_EQ(reached, 0);
    car.ctx.Inputs.Throttle = true;
    for (int i = 0; i < 400; ++i) car.ctx = launch.Tick(car.ctx);
    EXPECT_GE(reached, 1); // the wobble may carry the engine across the target more than once
    // Staging works the engine alone: after five seconds of ticks the race clock and the position
    // have not moved.
    EXPECT_EQ(car.state.Time, 0);
    EXPECT_EQ(car.state.Pos, 0);

    // Set by hand so that the judgement doesn't depend on where the wobble left the engine.
    // EndStaging stores these revs and their judgement, and raises the flag that the shift model
    // later takes as the launch engagement.
    car.state.RPM = 4500;
    launch.EndStaging(car.ctx);
    EXPECT_FALSE(car.state.IsStaging);
    EXPECT_TRUE(car.state.ApplyLaunchShift);
    EXPECT_EQ(car.state.LaunchShiftResult, ShiftResult::Perfect);
    EXPECT_EQ(car.state.LaunchRPM, 4500);
}

TEST(LaunchModel, TheWobbleNeverTakesTheRevsBelowIdle)
{
    // Short taps at idle: each one wobbles by more than the revs rise in a sub-step.
    Engine::Random random(5);
    LaunchModel launch(LaunchConfig::Race(), random);
    Car car(0.001f);
    car.state.RPM = car.ctx.Spec.IdleRpm;
    launch.BeginStaging(car.ctx);
    float lowest = car.state.RPM;
    for (int i = 0; i < 3000; ++i) {
        // One sub-step of throttle in seven: 1 ms on, 6 ms off, which keeps the engine close to
        // idle for the whole three seconds.
        car.ctx.Inputs.Throttle = i % 7 == 0;
        car.ctx = launch.Tick(car.ctx);
        // The minimum is taken after each tick, as a dip below idle could be gone again by the end
        // of the loop.
        lowest = std::min(lowest, car.state.RPM);
    }
    EXPECT_GE(lowest, car.ctx.Spec.IdleRpm);
}

TEST(ShiftModel, LatencyFactorsByJudgement)
{
    // Target 6000 with a 200 rpm perfect zone and a 1000 rpm good zone; latency 0.1 s.
    const std::tuple<float, int, ShiftResult, float> cases[] = {
        {6000, +1, ShiftResult::Perfect, 0.07f}, {5600, +1, ShiftResult::Good, 0.1f},
        {4000, +1, ShiftResult::Early, 0.2f},    {7000, +1, ShiftResult::Late, 0.2f},
        {6000, -1, ShiftResult::Perfect, 0.1f}, // a down-shift has no judgement factor
    };
    for (auto [rpm, direction, expected, latency] : cases) {
        Car car(0.001f);
        // Overrides the built value so that the expected times are round, whatever the default
        // car's latency is.
        car.ctx.Derived.ShiftLatency = 0.1f;
        car.state.Gear = 1;
        car.state.RPM = rpm;
        car.state.TargetRPM = 6000;
        car.state.PerfectWidthRPM = 200;
        car.state.GoodWidthRPM = 1000;
        ShiftModel shift;
        std::vector<std::tuple<ShiftResult, int, int>> events;
        shift.OnShifted.Subscribe([&](const ShiftEventData& shift) { events.emplace_back(shift.Result, shift.FromGear, shift.Direction); });
        car.ctx.Inputs.ShiftUp = direction > 0;
        car.ctx.Inputs.ShiftDown = direction < 0;
        car.ctx = shift.Tick(car.ctx);
        // The press lasts a single sub-step. Left set, it could start another shift once the
        // latency ends, and the count of one event would fail.
        car.ctx.Inputs = {};
        int ticks = 0;
        // The limit of 1000 ticks, one second, ends the loop if the latency never does.
        while (car.state.InShiftLatency && ticks < 1000) {
            car.ctx = shift.Tick(car.ctx);
            ++ticks;
        }
        // The tolerance is one and a half sub-steps, enough for rounding at the last tick and far
        // less than the 0.03 s between Perfect and Good.
        EXPECT_NEAR(ticks * 0.001f, latency, 0.0015f) << rpm;
        EXPECT_EQ(car.state.Gear, 1 + direction);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(std::get<0>(events[0]), expected);
        EXPECT_EQ(std::get<1>(events[0]), 2); // one-based gear before the shift
        EXPECT_EQ(std::get<2>(events[0]), direction);
    }
}

TEST(ShiftModel, TopGearUpAndFirstGearDownDoNothing)
{
    Car car;
    ShiftModel shift;
    int events = 0;
    shift.OnShifted.Subscribe([&](const ShiftEventData&) { ++events; });
    // Gears count from zero and the default car has five, so 4 is the top one.
    car.state.Gear = 4;
    car.ctx.Inputs.ShiftUp = true;
    // Were the down press honoured here, the car would drop to gear 3 and raise an event.
    car.ctx.Inputs.ShiftDown = true; // ignored with the up press
    car.ctx = shift.Tick(car.ctx);
    car.state.Gear = 0;
    car.ctx.Inputs = {};
    car.ctx.Inputs.ShiftDown = true;
    car.ctx = shift.Tick(car.ctx);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(car.state.InShiftLatency);
}

TEST(ShiftModel, OnlyThePlayersCarRaisesThePlayerShiftEvent)
{
    Engine::Runtime runtime;
    int raised = 0;
    // This event is static and shared by all shift models, so one subscription hears both passes.
    // The computer's car goes first: the count must still be 0 after it and become 1 with the
    // player's.
    ShiftModel::OnPlayerShifted().Subscribe([&](const ShiftEventData&) { ++raised; });
    for (bool player : {false, true}) {
        SCOPED_TRACE(player ? "player" : "computer");
        Car car;
        ShiftModel shift;
        shift.IsControlledByPlayer = player;
        int own = 0;
        shift.OnShifted.Subscribe([&](const ShiftEventData&) { ++own; });
        car.state.Gear = 1;
        car.ctx.Inputs.ShiftUp = true;
        car.ctx = shift.Tick(car.ctx);
        EXPECT_EQ(own, 1);
        EXPECT_EQ(raised, player ? 1 : 0);
    }
}

TEST(ShiftModel, LaunchEngagementKeepsTheGear)
{
    Car car;
    ShiftModel shift;
    std::vector<int> fromGears;
    shift.OnShifted.Subscribe([&](const ShiftEventData& shifted) {
        fromGears.push_back(shifted.FromGear);
        EXPECT_EQ(shifted.Result, ShiftResult::Good);
    });
    // The two fields LaunchModel::EndStaging leaves behind, set here without running a staging.
    car.state.ApplyLaunchShift = true;
    car.state.LaunchShiftResult = ShiftResult::Good;
    car.ctx.Inputs.ShiftUp = true; // the engagement takes the sub-step
    // A full second, so the engagement's latency is over by the end. The inputs are cleared after
    // the first tick, which makes that tick the up press's only chance to change the gear.
    for (int i = 0; i < 200; ++i) {
        car.ctx = shift.Tick(car.ctx);
        car.ctx.Inputs = {};
    }
    // Zero marks the launch engagement. Ordinary shifts report a one-based gear, so they cannot be
    // mistaken for it.
    EXPECT_EQ(fromGears, std::vector<int>{0});
    EXPECT_EQ(car.state.Gear, 0);
    EXPECT_FALSE(car.state.InShiftLatency);
}

// Kept as designed: the shift model does not look at staging, so a press on the line is judged
// against the launch zone and changes the gear before the start.
TEST(ShiftModel, PressWhileStagingIsJudgedAgainstTheLaunchZone)
{
    Car car;
    RPMZonesModel zones(LaunchConfig::Race());
    ShiftModel shift;
    std::vector<ShiftResult> results;
    shift.OnShifted.Subscribe([&](const ShiftEventData& shift) { results.push_back(shift.Result); });
    car.state.IsStaging = true;
    car.state.RPM = 4500;
    // Must run before the shift model, which judges by the target and widths this tick writes into
    // the state. While staging these are the launch zone's; against first gear's 6850 target the
    // same 4500 rpm would be Early.
    car.ctx = zones.Tick(car.ctx);
    car.ctx.Inputs.ShiftUp = true;
    car.ctx = shift.Tick(car.ctx);
    car.ctx.Inputs = {};
    for (int i = 0; i < 200; ++i) car.ctx = shift.Tick(car.ctx);
    EXPECT_EQ(results, std::vector<ShiftResult>{ShiftResult::Perfect});
    EXPECT_EQ(car.state.Gear, 1);
}

TEST(NitroModel, OneShotOnlyAfterTheStart)
{
    Car car;
    car.ctx.Derived.NitroCapacitySec = 1;
    NitroModel nitro;
    car.state.IsStaging = true;
    car.ctx.Inputs.Nitro = true;
    // This tick fills NitroLeft to the capacity of one second but must not fire, as the car is
    // still on the line.
    car.ctx = nitro.Tick(car.ctx);
    EXPECT_FALSE(car.state.NitroActive);
    EXPECT_FLOAT_EQ(car.state.NitroLeft, 1);

    car.state.IsStaging = false;
    car.ctx = nitro.Tick(car.ctx); // still held from the line: the first press after the start fires
    EXPECT_TRUE(car.state.NitroActive);
    car.ctx.Inputs.Nitro = false;
    // Half a second, so half of the nitro is still to burn. The 150 ticks after it bring the total
    // to 1.25 s, past the one second of capacity.
    for (int i = 0; i < 100; ++i) car.ctx = nitro.Tick(car.ctx);
    EXPECT_TRUE(car.state.NitroActive); // releasing does not stop it
    for (int i = 0; i < 150; ++i) car.ctx = nitro.Tick(car.ctx);
    EXPECT_FALSE(car.state.NitroActive);
    EXPECT_EQ(car.state.NitroLeft, 0);
    EXPECT_EQ(car.state.NitroProgress, 0);

    car.state.NitroLeft = 0.5f; // even with nitro left a second press does nothing
    car.ctx.Inputs.Nitro = true;
    car.ctx = nitro.Tick(car.ctx);
    EXPECT_FALSE(car.state.NitroActive);
}

TEST(NitroModel, WithoutCapacityPressesDoNothing)
{
    Car car;
    NitroModel nitro;
    car.ctx.Inputs.Nitro = true;
    for (int i = 0; i < 3; ++i) {
        car.ctx = nitro.Tick(car.ctx);
        // The button goes down, up and down again, so both a first press and a repeated one are
        // tried.
        car.ctx.Inputs.Nitro = !car.ctx.Inputs.Nitro;
    }
    EXPECT_FALSE(car.state.NitroActive);
    // Progress stays at 1 for a car without nitro, unlike the 0 of a car that has used its nitro
    // up.
    EXPECT_EQ(car.state.NitroProgress, 1);
}

TEST(RPMZonesModel, DefaultSpecTargetsAndOutOfTableGetters)
{
    Car car;
    RPMZonesModel zones(LaunchConfig::Race());
    // The tables are empty until the first tick, and the getters then answer 900 for a target and
    // 0 for a width. Gear 5, past the end of the filled tables, gets the same answers below.
    EXPECT_EQ(zones.GetShiftTargetRPM(0), 900);
    EXPECT_EQ(zones.GetPerfectZoneRPMWidth(0), 0);
    car.ctx = zones.Tick(car.ctx);
    EXPECT_FLOAT_EQ(zones.GetShiftTargetRPM(0), 6850);
    EXPECT_FLOAT_EQ(zones.GetShiftTargetRPM(1), 6850);
    EXPECT_NEAR(zones.GetShiftTargetRPM(2), 6413, 1);
    EXPECT_NEAR(zones.GetShiftTargetRPM(3), 6053, 1);
    EXPECT_FLOAT_EQ(zones.GetShiftTargetRPM(4), 6850);
    EXPECT_EQ(zones.GetShiftTargetRPM(5), 900);
    EXPECT_EQ(zones.GetGoodZoneRPMWidth(5), 0);
    EXPECT_GE(zones.GetPerfectZoneRPMWidth(2), 120);
    EXPECT_GE(zones.GetGoodZoneRPMWidth(2), 240);
    // Every gear's good zone is as wide as first gear's slope makes it at that gear's target,
    // however slowly the engine climbs in the gear itself.
    for (int g = 0; g < 5; ++g) EXPECT_NEAR(zones.GetGoodZoneRPMWidth(g), 1210.4f, 1) << "gear " << g;
    EXPECT_TRUE(car.state.ShowZones);
    // The top gear has nothing to shift up to, so its zones are hidden although the table still
    // holds a target for it.
    car.state.Gear = 4;
    car.ctx = zones.Tick(car.ctx);
    EXPECT_FALSE(car.state.ShowZones);
    EXPECT_EQ(RPMZonesModel::FindTorquePeakRpm(car.ctx.Spec.TorqueCurve, 7000), 5000);
}

TEST(DynamicsIntegrator, LaunchFloorHoldsFirstGearByJudgement)
{
    Engine::Random random(3);
    DynamicsIntegrator integrator(random);
    // Both cases launch from 4500 rpm, so the judgement alone decides where the engine is held: at
    // 4145 after a Perfect start, at 950 after an Early one.
    const std::pair<ShiftResult, float> cases[] = {{ShiftResult::Perfect, 4145}, {ShiftResult::Early, 950}};
    for (auto [result, floor] : cases) {
        Car car;
        car.state.LaunchShiftResult = result;
        car.state.LaunchRPM = 4500;
        car.ctx = integrator.Tick(car.ctx);
        EXPECT_FLOAT_EQ(car.state.RPM, floor);
        EXPECT_FLOAT_EQ(car.state.Time, 0.005f);
        EXPECT_EQ(car.state.Vel, 0); // no force: the car does not roll backwards
    }
}

TEST(RPMZonesModel, TablesFollowAnnouncedSpecChangesAndUnversionedContextsByValue)
{
    Car car;
    RPMZonesModel zones(LaunchConfig::Race());
    car.state.Gear = 2;
    zones.TickInPlace(car.ctx);
    const float before = zones.GetShiftTargetRPM(2);
    car.ctx.Spec.RedlineRpm -= 1000;
    // Announces the edit of the spec, which tells the zones model to work its tables out again on
    // the next tick.
    car.ctx.SpecChanged();
    zones.TickInPlace(car.ctx);
    EXPECT_LT(zones.GetShiftTargetRPM(2), before);
    EXPECT_EQ(car.state.TargetRPM, zones.GetShiftTargetRPM(2));

    const float lowered = zones.GetShiftTargetRPM(2);
    car.ctx.SpecVersion = 0; // a context built by hand: compared value by value
    car.ctx.Spec.RedlineRpm += 1000;
    zones.TickInPlace(car.ctx);
    // Giving the 1000 rpm back has to restore the first target: the tables depend on the current
    // values alone, not on the edits that led to them.
    EXPECT_FLOAT_EQ(zones.GetShiftTargetRPM(2), before);
    EXPECT_GT(zones.GetShiftTargetRPM(2), lowered);

    // The derived values count as much as the car spec, announced or compared by value.
    for (bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "announced" : "by value");
        // Read anew in each pass, because the windows double twice and the second pass starts from
        // the widths the first one left.
        const float good = zones.GetGoodZoneRPMWidth(2);
        const float perfect = zones.GetPerfectZoneRPMWidth(2);
        car.ctx.Derived.GoodWinS *= 2;
        car.ctx.Derived.PerfectWinS *= 2;
        if (announced) {
            car.ctx.SpecChanged();
        } else {
            car.ctx.SpecVersion = 0;
        }
        zones.TickInPlace(car.ctx);
        EXPECT_GT(zones.GetGoodZoneRPMWidth(2), good);
        EXPECT_GT(zones.GetPerfectZoneRPMWidth(2), perfect);
        EXPECT_EQ(car.state.GoodWidthRPM, zones.GetGoodZoneRPMWidth(2));
    }
}

namespace {
// Hides a system's type, so the runner can't recognise the standard chain behind it.
struct Opaque final : ISimSystem {
    std::shared_ptr<ISimSystem> inner;
    explicit Opaque(std::shared_ptr<ISimSystem> system) : inner(std::move(system)) {}
    // Forwards Tick alone, with the context passed in and handed back by value.
    SimContext Tick(SimContext ctx) override { return inner->Tick(ctx); }
};
} // namespace

TEST(SimulationRunner, StandardChainCalledDirectlyGivesTheSameBitsAsThroughTheInterface)
{
    // A drive uses up random draws and changes the controller and the state, so each drive gets a
    // Run of its own. Both start from seed 11 and should see the same draws.
    struct Run {
        Engine::Random random{11};
        DragRacing::PowerIndexSimulationInputController controller;
        CarSpecAsset asset;
        CarState state;
        CarState Drive(bool hideTypes)
        {
            SimulationChain chain = SimulationChain::Build(asset, &controller, LaunchConfig::Race(), false, random);
            // Replacing one system is enough to stop the runner from recognising the chain; the
            // other systems stay as built.
            if (hideTypes) chain.Systems[0] = std::make_shared<Opaque>(chain.Systems[0]);
            const SimulationRunner runner(chain.Systems);
            SimContext ctx = SimulationChain::MakeContext(0.005f, asset, CarDerivedBuilder::Build(asset, nullptr, nullptr),
                                                          &state, chain.ZonesModel.get());
            // Ends at position 402.336 or after 3000 sub-steps, which is 15 s, so a car that never
            // arrives can't hang the test.
            for (int i = 0; i < 3000 && state.Pos < 402.336f; ++i) runner.StepInPlace(ctx);
            return state;
        }
    };
    const CarState direct = Run().Drive(false);
    const CarState virtualCalls = Run().Drive(true);
    // Two cars that never left the line would also match, so the drive must have covered some
    // distance first.
    EXPECT_GT(direct.Pos, 100);
    // The floats are gathered into arrays to compare their bytes: this tells 0 from -0, which ==
    // would not, and leaves out any padding in CarState.
    const float a[] = {direct.Time, direct.Pos, direct.Vel, direct.Accel, direct.RPM, direct.TargetRPM, direct.WheelSlip};
    const float b[] = {virtualCalls.Time, virtualCalls.Pos, virtualCalls.Vel, virtualCalls.Accel,
                       virtualCalls.RPM, virtualCalls.TargetRPM, virtualCalls.WheelSlip};
    EXPECT_EQ(std::memcmp(a, b, sizeof(a)), 0);
    EXPECT_EQ(direct.Gear, virtualCalls.Gear);
}
