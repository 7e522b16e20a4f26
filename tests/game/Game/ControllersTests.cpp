/*
 * Drives the computer and player controllers against the real simulation and checks what they
 * command. The computer tests either run whole races through a RaceCar, listening to shift events
 * or watching the state after every step, or ask the controller for its aimed engine speeds
 * directly. The player test presses input actions by hand and polls the controller as the
 * simulation would. In every race the car data has to be complete before the pawn is initialised.
 */
#include <gtest/gtest.h>

#include "engine/input/InputActions.h"
#include "game/Cars/CarEntity.h"
#include "game/Game/DragRacePlayerController.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Simulation/SimulationChain.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using Simulation::ShiftResult;

namespace {

// Only the ratios differ between these cars; the rest of the spec keeps its defaults. The upgrades
// data is present but holds no upgrades until a test adds some.
std::shared_ptr<Cars::CarData> CarWithGears(std::vector<float> ratios)
{
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = std::make_shared<Simulation::CarSpecAsset>();
    entity->CarSpecAsset->gearRatios = std::move(ratios);
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    auto car = std::make_shared<Cars::CarData>();
    car->CarEntity = entity;
    return car;
}

class ControllersTest : public Testing::EngineFixture {};

} // namespace

TEST_F(ControllersTest, PerfectComputerLaunchesAtTheTargetAndShiftsPerfectly)
{
    auto car = Testing::RaceCar::Make(CarWithGears({3.6f, 2.2f, 1.55f, 1.2f, 1.0f}), 1, 1, 0);
    std::vector<std::pair<ShiftResult, int>> shifts;
    // The subscription has to come before the race, as the launch is the first event recorded. The
    // lambda holds a reference to the local list, so the list must outlive the stepping.
    car.simulation->ShiftModel()->OnShifted.Subscribe(
        [&](const Simulation::ShiftEventData& shift) { shifts.emplace_back(shift.Result, shift.FromGear); });
    car.Race();
    ASSERT_GE(shifts.size(), 4u); // the launch and the up-shifts made before the finish
    EXPECT_EQ(shifts[0].first, ShiftResult::Perfect);
    for (size_t i = 0; i < shifts.size(); ++i) {
        // A perfect plan aims up to target + width / 1.5, past the zone's edge, so it may read Good.
        EXPECT_TRUE(shifts[i].first == ShiftResult::Perfect || shifts[i].first == ShiftResult::Good) << i;
        // FromGear counts up with the events: 0 for the launch, 1 for the first up-shift, and so
        // on. A skipped or repeated shift would break the match.
        EXPECT_EQ(shifts[i].second, static_cast<int>(i));
    }
    EXPECT_EQ(car.simulation->SimContext().State->LaunchRPM, 4500);
}

TEST_F(ControllersTest, ComputerKeepsShiftingWithGoodOnceThePlanIsSpent)
{
    // Nine gears: one launch and eight up-shifts, one more than the seven planned judgements.
    auto car = Testing::RaceCar::Make(CarWithGears({4.0f, 3.2f, 2.6f, 2.1f, 1.75f, 1.45f, 1.22f, 1.05f, 0.9f}), 1, 1, 0);
    std::vector<ShiftResult> planned;
    car.simulation->ShiftModel()->OnShifted.Subscribe([&](const Simulation::ShiftEventData& shift) { planned.push_back(shift.Result); });
    // The long distance and the 200-second limit leave room to reach the ninth gear; a normal race
    // could finish first.
    car.simulation->RaceDistanceMeters = 5000;
    car.Race(0.02f, 200);
    // Gear counts from zero, so 8 is the last of the nine ratios.
    EXPECT_EQ(car.simulation->SimContext().State->Gear, 8);
    EXPECT_EQ(planned.size(), 9u);
}

TEST_F(ControllersTest, ComputerShiftAimsFollowTheirJudgements)
{
    auto car = CarWithGears({3.6f, 2.2f, 1.55f, 1.2f, 1.0f});
    Simulation::CarState state;
    Simulation::RPMZonesModel zones(Simulation::LaunchConfig::Race());
    const auto& asset = *car->CarEntity->CarSpecAsset;
    // The context keeps pointers to the local state and zones, so both must stay alive while it is
    // used. The zones are precomputed from it before any target or width is read.
    Simulation::SimContext ctx = Simulation::SimulationChain::MakeContext(
        0.005f, asset, Simulation::CarDerivedBuilder::Build(asset, nullptr, nullptr), &state, &zones);
    zones.EnsurePrecomputed(ctx);
    auto* ai = Engine::GameObject::Create("AI")->AddComponent<DragRaceAIController>();
    const float target = zones.GetShiftTargetRPM(0);
    const float perfect = zones.GetPerfectZoneRPMWidth(0);
    const float good = zones.GetGoodZoneRPMWidth(0);
    // An Early aim sits just under half a good zone below the target: a width of 420 rpm gives 420
    // / 2.1 = 200 rpm below.
    EXPECT_FLOAT_EQ(ai->ComputeShiftRPM(ShiftResult::Early, ctx), target - good / 2.1f);
    // A Perfect aim is promised as a range, not a value, so it is sampled 50 times. With a perfect
    // width of 300 rpm it runs from 75 below the target to 200 above, cut off at the redline.
    for (int i = 0; i < 50; ++i) {
        const float p = ai->ComputeShiftRPM(ShiftResult::Perfect, ctx);
        EXPECT_GE(p, target - perfect / 4);
        EXPECT_LE(p, std::min(target + perfect / 1.5f, asset.redlineRpm));
        EXPECT_LE(ai->ComputeShiftRPM(ShiftResult::Good, ctx), asset.redlineRpm); // never above the redline
    }
    EXPECT_EQ(DragRaceAIController::ComputeLaunchRPM(ShiftResult::Perfect), 4500);
    EXPECT_EQ(DragRaceAIController::ComputeLaunchRPM(ShiftResult::Good), 3500);
    EXPECT_EQ(DragRaceAIController::ComputeLaunchRPM(ShiftResult::Early), 1000);
}

TEST_F(ControllersTest, ComputerFiresNitroOnceInThirdGearAtSpeed)
{
    auto car = CarWithGears({3.6f, 2.2f, 1.55f, 1.2f, 1.0f});
    Cars::CategoryUpgrades& nitro = car->CarEntity->CarUpgradesData->Nitro;
    nitro.Upgrades = {{"Level 1", {0, 0, 0, 0, 100}, {}}};
    car->Upgrades->Nitro.Level = 1;
    // With a nitro probability of 1 the driver is certain to want nitro; Make also hands it the
    // limits checked below, gear index 2 and 27.78 m/s (100 km/h).
    auto race = Testing::RaceCar::Make(car, 1, 1, 1);
    race.simulation->BeginStaging();
    race.simulation->EndStaging();
    int starts = 0;
    bool wasActive = false;
    while (!race.simulation->Finished()) {
        race.simulation->AdvanceFixedStep(CarSimulation::simDt);
        const Simulation::CarState& s = *race.simulation->SimContext().State;
        // Counts rising edges, so a burn lasting many steps is one start. Gear and speed are
        // checked at the moment of firing, not later in the burn.
        if (s.NitroActive && !wasActive) {
            ++starts;
            EXPECT_GE(s.Gear, 2);
            EXPECT_GE(s.Vel, 27.78f);
        }
        wasActive = s.NitroActive;
    }
    EXPECT_EQ(starts, 1);
}

TEST_F(ControllersTest, PlayerPressGivesOneEdgeAndTapsBetweenPollsAreKept)
{
    auto& actions = Engine::InputActions::Current();
    auto* player = Engine::GameObject::Create("Player")->AddComponent<DragRacePlayerController>();
    player->ThrottleAction = actions.ThrottleAction;
    player->ShiftUpAction = actions.ShiftUpAction;
    player->ShiftDownAction = actions.ShiftDownAction;
    player->NitroAction = actions.NitroAction;
    auto* pawn = Engine::GameObject::Create("Car")->AddComponent<Actors::CarPawn>();
    // The actions are assigned first, because possessing a pawn is what enables them.
    player->Possess(pawn);
    EXPECT_TRUE(actions.ShiftUpAction->Enabled());

    Simulation::SimContext ctx;
    auto poll = [&] {
        player->UpdateController(0.005f, ctx);
        return player->GetInputs();
    };
    actions.ShiftUpAction->Press();
    actions.ThrottleAction->Press();
    EXPECT_TRUE(poll().ShiftUp);
    for (int i = 0; i < 5; ++i) {
        const auto in = poll();
        EXPECT_FALSE(in.ShiftUp); // held across sub-steps: one edge
        EXPECT_TRUE(in.Throttle);
    }
    actions.ShiftUpAction->Release();
    EXPECT_FALSE(poll().ShiftUp);
    actions.ShiftUpAction->Press();
    EXPECT_TRUE(poll().ShiftUp);
    actions.ShiftUpAction->Release();

    actions.NitroAction->Press(); // down and up before the next poll
    actions.NitroAction->Release();
    EXPECT_TRUE(poll().Nitro);
    EXPECT_FALSE(poll().Nitro);

    // The throttle is still held here, so the false reading comes from letting go of the pawn and
    // not from a release.
    player->Possess(nullptr);
    EXPECT_FALSE(actions.ThrottleAction->Enabled());
    EXPECT_FALSE(poll().Throttle);
}
