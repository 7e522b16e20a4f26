/*
 * Checks PowerIndexSimulation, which drives a car over a distance in simulated time and turns the
 * time into an index, higher for a faster car. The mapping is tested on its own first, then whole
 * runs with their debug log, runs with other upgrade levels, and specs that never finish.
 * PowerIndexTest::Car supplies the smallest car a run needs: an entity with a spec and upgrade
 * data.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/Cars/CarEntity.h"
#include "game/Cars/PowerIndexSimulation.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

class PowerIndexTest : public Testing::EngineFixture {
protected:
    static std::shared_ptr<Cars::CarData> Car(std::shared_ptr<Simulation::CarSpecAsset> spec)
    {
        auto entity = std::make_shared<CarEntity>();
        entity->CarSpecAsset = std::move(spec);
        entity->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
        auto car = std::make_shared<Cars::CarData>();
        car->CarEntity = entity;
        return car;
    }
};

} // namespace

TEST(PowerIndexSimulation, TimeMapsToIndexTruncatedTowardZero)
{
    // From 10 to 16 seconds the index falls from 650 to 100, about 91.67 a second. 16.02 seconds
    // gives 98.17 and so 98; 22.005 gives -450.46 and so -450, where rounding down would give
    // -451.
    const std::pair<float, int> cases[] = {
        {16, 100}, {10, 650}, {13, 375}, {22, -450}, {15.99f, 100}, {16.02f, 98}, {22.005f, -450}, {10.01f, 649},
    };
    for (auto [t, index] : cases) EXPECT_EQ(PowerIndexSimulation::IndexForTime(t), index) << t;
}

TEST_F(PowerIndexTest, RunLogsEveryGearAndFinishesPastTheDistance)
{
    auto car = Car(std::make_shared<Simulation::CarSpecAsset>());
    std::string debug;
    const int index = PowerIndexSimulation().ComputePowerIndex(*car, debug);
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the log.
    EXPECT_EQ(debug.rfind("Starting simulation...\nGear: 0>1\tRPM: 950/", 0), 0u) << debug;
    EXPECT_NE(debug.find("Gear: 4>5"), std::string::npos);
    EXPECT_NE(debug.find("Finished in "), std::string::npos);
    // By the mapping above, an index below 100 means more than 16 seconds.
    EXPECT_LT(index, 100); // the default car is slow
    std::string again;
    EXPECT_EQ(PowerIndexSimulation().ComputePowerIndex(*car, again), index);
    EXPECT_EQ(again, debug);
}

TEST_F(PowerIndexTest, OverrideLevelsRateAnotherUpgradeStateWithoutChangingTheCar)
{
    auto car = Car(std::make_shared<Simulation::CarSpecAsset>());
    // The default car has no engine step that adds anything, so one is put in for level 1 to refer
    // to.
    car->CarEntity->CarUpgradesData->Engine.Upgrades = {{"Level 1", {100, 100, 100, 100, 100}, {}}};
    std::string debug;
    const int base = PowerIndexSimulation().ComputePowerIndex(*car, debug);
    CarUpgradeLevels upgraded;
    upgraded.Engine.Level = 1;
    // The levels passed in replace the car's own for this run; the check on level 0 below shows
    // they aren't written back.
    const int better = PowerIndexSimulation().ComputePowerIndex(*car, debug, &upgraded);
    EXPECT_GT(better, base);
    EXPECT_EQ(car->Upgrades->Engine.Level, 0);
}

TEST_F(PowerIndexTest, CarThatNeverCoversTheDistanceIsRatedAtTheTimeBound)
{
    auto noTorque = std::make_shared<Simulation::CarSpecAsset>();
    noTorque->torqueCurve = Engine::Curve();
    auto noGears = std::make_shared<Simulation::CarSpecAsset>();
    noGears->gearRatios.clear();
    auto nanDrag = std::make_shared<Simulation::CarSpecAsset>(); // its position goes NaN at once
    nanDrag->aeroCoefficient = std::numeric_limits<float>::quiet_NaN();
    // No torque and no gears leave the car without drive, and a NaN position compares false with
    // any distance. Only the time bound ends these runs, and its index is the rating.
    for (const auto& spec : {noTorque, noGears, nanDrag}) {
        std::string debug;
        EXPECT_EQ(PowerIndexSimulation().ComputePowerIndex(*Car(spec), debug),
                  PowerIndexSimulation::IndexForTime(PowerIndexSimulation::MAX_SIMULATED_SECONDS));
        EXPECT_NE(debug.find("without covering the distance"), std::string::npos);
    }
}

TEST_F(PowerIndexTest, EditorPreviewsRiseWithUpgradesAndNitro)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    // Writes its results into the spec: base, upgraded, and upgraded with nitro, each expected to
    // beat the one before.
    PowerIndexSimulation::EditorTest(spec);
    EXPECT_LT(spec->simulatedBasePowerIndex, spec->simulatedUpgradedPowerIndex);
    EXPECT_LT(spec->simulatedUpgradedPowerIndex, spec->simulatedNitroUpgradedPowerIndex);
    EXPECT_FALSE(spec->simulatedNitroUpgradedDebug.empty());
}
