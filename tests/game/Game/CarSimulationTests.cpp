/*
 * Drives the car simulation by hand through staging, start and finish, and checks its fixed
 * sub-steps, the chain of systems it builds and the times it records. Most tests get a ready car
 * from RaceCar::Make; those that need onboarding or telemetry build the pawn themselves, because
 * the flags must be set before Initialize builds the chain. After BeginStaging and EndStaging,
 * AdvanceFixedStep moves time on, and results are read from the state or from OnRaceFinished.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "game/Cars/CarEntity.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

// Without a spec the car gets a default one; passing a spec lets a test change the gearing or
// torque and keep the rest.
std::shared_ptr<Cars::CarData> DefaultCar(std::shared_ptr<Simulation::CarSpecAsset> spec = nullptr)
{
    auto entity = std::make_shared<CarEntity>();
    entity->CarSpecAsset = spec ? spec : std::make_shared<Simulation::CarSpecAsset>();
    entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
    auto car = std::make_shared<Cars::CarData>();
    car->CarEntity = entity;
    return car;
}

class CarSimulationTest : public Testing::EngineFixture {};

} // namespace

TEST_F(CarSimulationTest, SubStepsAccumulateAndCarryTheRemainder)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    CarSimulation& sim = *car.simulation;
    sim.BeginStaging();
    sim.EndStaging();
    sim.AdvanceFixedStep(0.004f); // shorter than a sub-step: nothing runs, the time is kept
    EXPECT_EQ(sim.SimContext().State->Time, 0);
    sim.AdvanceFixedStep(0.0085f); // 0.0125 s in all: two sub-steps, 0.0025 s carried
    EXPECT_FLOAT_EQ(sim.SimContext().State->Time, 0.01f);
    // Together with the 0.0025 s carried over, this makes exactly one more sub-step of 0.005 s,
    // from 0.01 to 0.015.
    sim.AdvanceFixedStep(0.0025f);
    EXPECT_FLOAT_EQ(sim.SimContext().State->Time, 0.015f);
}

TEST_F(CarSimulationTest, ChainHoldsNineSystemsAndTheHintModelWhenAsked)
{
    auto plain = Testing::RaceCar::Make(DefaultCar());
    EXPECT_EQ(plain.simulation->Runner().Systems().size(), 9u);

    auto* object = Engine::GameObject::Create("Car");
    auto* pawn = object->AddComponent<Actors::CarPawn>();
    auto* sim = object->AddComponent<CarSimulation>();
    sim->UseOnboarding = true;
    // The pawn initialises the components in this list, so the simulation has to be in it before
    // Initialize is called.
    pawn->_actorComponents.push_back(sim);
    pawn->CarData = DefaultCar();
    pawn->Initialize();
    // The nine basic systems and the hint model, which goes to the end of the chain.
    ASSERT_EQ(sim->Runner().Systems().size(), 10u);
    EXPECT_EQ(sim->Runner().Systems().back().get(), sim->OnboardingModel());

    auto* both = Engine::GameObject::Create("Car")->AddComponent<CarSimulation>();
    auto* bothPawn = both->GetGameObject()->AddComponent<Actors::CarPawn>();
    both->UseOnboarding = true;
    both->UseTelemetry = true;
    bothPawn->_actorComponents.push_back(both);
    bothPawn->CarData = DefaultCar();
    bothPawn->Initialize();
    const auto& systems = both->Runner().Systems();
    ASSERT_EQ(systems.size(), 11u);
    EXPECT_EQ(systems[9].get(), both->OnboardingModel()); // the hints before telemetry
    EXPECT_EQ(systems[10].get(), both->TelemetrySystem());
}

TEST_F(CarSimulationTest, TelemetryMarksTheQuarterMileInTheFinishingSubStep)
{
    auto* object = Engine::GameObject::Create("Car");
    auto* pawn = object->AddComponent<Actors::CarPawn>();
    auto* sim = object->AddComponent<CarSimulation>();
    sim->UseTelemetry = true;
    pawn->_actorComponents.push_back(sim);
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    spec->gearRatios = {3.6f, 2.2f, 1.55f, 1.2f, 1.0f};
    pawn->CarData = DefaultCar(spec);
    pawn->Initialize();
    bool marked = false;
    sim->OnRaceFinished.Subscribe([&](CarSimulation* s) {
        const auto markers = s->TelemetrySystem()->GetMarkers();
        // Exact equality is meant: marker and race time have to come from the same sub-step, and
        // the marker has to be set before the finish is raised.
        marked = markers.T1_4Set && markers.T1_4 == s->RaceTime();
    });
    sim->BeginStaging();
    sim->EndStaging();
    // At most 3000 steps of 0.02 s, a minute of race time, so a car that never arrives fails the
    // test instead of hanging it.
    for (int i = 0; i < 3000 && !sim->Finished(); ++i) sim->AdvanceFixedStep(0.02f);
    EXPECT_TRUE(sim->Finished());
    EXPECT_TRUE(marked);
}

TEST_F(CarSimulationTest, StagingHoldsTheCarAndTimeCountsFromTheStart)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    CarSimulation& sim = *car.simulation;
    sim.BeginStaging();
    // Two seconds of staging, none of which may count towards the race time or move the car.
    for (int i = 0; i < 100; ++i) sim.AdvanceFixedStep(0.02f);
    const Simulation::CarState& s = *sim.SimContext().State;
    EXPECT_EQ(s.Time, 0);
    EXPECT_EQ(s.Pos, 0);
    EXPECT_EQ(s.Vel, 0);
    EXPECT_TRUE(s.IsStaging);
    sim.EndStaging();
    sim.AdvanceFixedStep(0.02f);
    EXPECT_FLOAT_EQ(sim.SimContext().State->Time, 0.02f);
}

TEST_F(CarSimulationTest, FinishIsTheFirstSubStepAtTheDistanceAndIsRaisedOnce)
{
    auto car = Testing::RaceCar::Make(DefaultCar());
    CarSimulation& sim = *car.simulation;
    // A short distance keeps the run brief and leaves room to watch the car go on past the line.
    sim.RaceDistanceMeters = 30;
    int finished = 0;
    sim.OnRaceFinished.Subscribe([&](CarSimulation* who) {
        ++finished;
        EXPECT_EQ(who, &sim);
        EXPECT_EQ(sim.RaceTime(), who->SimContext().State->Time); // the sub-step's own time, not interpolated
    });
    sim.BeginStaging();
    sim.EndStaging();
    float lastPos = 0;
    while (!sim.Finished()) {
        lastPos = sim.SimContext().State->Pos;
        // One sub-step at a time, so lastPos is the position just before the finishing sub-step;
        // larger steps could not show that the finish came at the first one past the line.
        sim.AdvanceFixedStep(CarSimulation::simDt);
    }
    EXPECT_LT(lastPos, 30);
    EXPECT_GE(sim.SimContext().State->Pos, 30);
    const float raceTime = sim.RaceTime();
    const float maxSpeed = sim.MaxSpeed();
    // Four more seconds of driving: the event must not be raised again, and race time and top
    // speed stay as they were at the finish.
    for (int i = 0; i < 200; ++i) sim.AdvanceFixedStep(0.02f);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(sim.SimContext().State->Pos, 31); // it keeps moving
    EXPECT_EQ(sim.RaceTime(), raceTime);
    EXPECT_EQ(sim.MaxSpeed(), maxSpeed);
}

TEST_F(CarSimulationTest, SprintTimesUseTheirThresholds)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    spec->gearRatios = {3.6f, 2.2f, 1.55f, 1.2f, 1.0f}; // the default gearing tops out near 55 km/h
    auto car = Testing::RaceCar::Make(DefaultCar(spec));
    CarSimulation& sim = *car.simulation;
    sim.BeginStaging();
    sim.EndStaging();
    float previousKmh = 0;
    bool sawSixty = false, sawHundred = false;
    // The 60-second limit ends the loop should the car never finish; the checks after it then tell
    // whether the thresholds were reached.
    while (!sim.Finished() && sim.SimContext().State->Time < 60) {
        sim.AdvanceFixedStep(CarSimulation::simDt);
        const Simulation::CarState& s = *sim.SimContext().State;
        // Metres per second to kilometres per hour.
        const float kmh = s.Vel * 3.6f;
        // A sprint time of 0 means not reached yet, so the first other value marks the sub-step
        // that passed the threshold.
        if (!sawSixty && sim.ZeroToSixtyTime() != 0) {
            sawSixty = true;
            EXPECT_EQ(sim.ZeroToSixtyTime(), s.Time);
            // 60 mph in km/h. The speed must be above it now and at or below it one sub-step
            // earlier; the comparison is in double so that the limit is not rounded to float.
            EXPECT_GT(static_cast<double>(kmh), 96.56);
            EXPECT_LE(static_cast<double>(previousKmh), 96.56);
        }
        if (!sawHundred && sim.ZeroToHundredTime() != 0) {
            sawHundred = true;
            EXPECT_EQ(sim.ZeroToHundredTime(), s.Time);
            EXPECT_GT(kmh, 100);
            EXPECT_LE(previousKmh, 100);
        }
        previousKmh = kmh;
    }
    EXPECT_TRUE(sawSixty);
    EXPECT_TRUE(sawHundred);
    EXPECT_LT(sim.ZeroToSixtyTime(), sim.ZeroToHundredTime());
}

TEST_F(CarSimulationTest, CarThatCannotMoveNeverFinishes)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    // No torque at either end of the curve, so the engine gives the car nothing to move with.
    spec->torqueCurve = Engine::Curve{{1000, 0}, {7000, 0}};
    auto car = Testing::RaceCar::Make(DefaultCar(spec));
    int finished = 0;
    car.simulation->OnRaceFinished.Subscribe([&](CarSimulation*) { ++finished; });
    car.Race(0.02f, 30);
    EXPECT_EQ(finished, 0);
    // The race time stays 0 because it is set by a finish, not by the time that has passed.
    EXPECT_EQ(car.simulation->RaceTime(), 0);
}

TEST_F(CarSimulationTest, PawnWithoutCarBuildsNothingAndStagingIsHarmless)
{
    auto* object = Engine::GameObject::Create("Car");
    auto* pawn = object->AddComponent<Actors::CarPawn>();
    auto* sim = object->AddComponent<CarSimulation>();
    pawn->_actorComponents.push_back(sim);
    // Without CarData the pawn logs the problem and leaves the simulation unbuilt; the staging and
    // step calls below must cope with that and not start a run.
    pawn->Initialize();
    EXPECT_TRUE(Logs().Contains("no car"));
    sim->BeginStaging();
    sim->AdvanceFixedStep(0.02f);
    EXPECT_FALSE(sim->Running());
}
