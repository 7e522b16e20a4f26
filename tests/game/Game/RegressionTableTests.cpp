/*
 * Guards the physics and the power index against unintended change. One test races and rates every
 * car of the database at two upgrade levels and compares the results with a stored table; the
 * other runs one car twice and demands identical bits. Both depend on seeding the shared random
 * generator before the car is rated and raced.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "game/Database/ZorvaneDatabase.h"
#include "game/Cars/PowerIndexSimulation.h"
#include "tests/game/Game/RaceRun.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

// Every shipped car unupgraded and fully upgraded, driven by a perfect computer driver (nitro
// from third gear at 100 km/h): any change to the physics shows here. Computed once, frozen.
struct Row {
    // The table fills these by position, so reordering the members silently changes the meaning of
    // its rows.
    int carId;
    int level;
    float raceTime;     // s
    float zeroToHundred; // s
    float maxSpeed;     // m/s
    int powerIndex;
};

// Two rows for each car, at upgrade levels 0 and 5.
const Row Table[] = {
    // car, level, race time, 0-100, top speed, power index
    {1, 0, 16.3253f, 8.1701f, 38.2958f, 69},
    {1, 5, 13.6503f, 5.2551f, 46.0623f, 322},
    {2, 0, 14.5153f, 6.3301f, 44.1278f, 242},
    {2, 5, 12.2502f, 4.2450f, 53.4487f, 451},
    {3, 0, 13.5953f, 5.3351f, 49.0091f, 319},
    {3, 5, 11.6202f, 4.0750f, 59.2338f, 502},
    {4, 0, 12.3352f, 4.0850f, 52.0382f, 444},
    {4, 5, 10.1952f, 2.6600f, 62.1989f, 631},
    {5, 0, 11.1502f, 3.2700f, 58.7872f, 544},
    {5, 5, 9.3902f, 2.3700f, 70.0220f, 705},
    {6, 0, 10.2302f, 2.6850f, 64.7670f, 633},
    {6, 5, 8.7102f, 2.3050f, 78.4416f, 768},
    {7, 0, 16.1853f, 7.9201f, 38.3686f, 83},
    {7, 5, 13.5503f, 5.1301f, 46.2933f, 330},
    {8, 0, 14.3203f, 6.0751f, 44.0169f, 260},
    {8, 5, 11.6902f, 3.5650f, 53.4760f, 502},
    {9, 0, 13.8003f, 5.5501f, 48.1287f, 304},
    {9, 5, 11.7802f, 4.1250f, 58.0209f, 490},
    {10, 0, 13.1303f, 5.0551f, 52.0826f, 363},
    {10, 5, 11.3352f, 4.0150f, 61.5446f, 526},
    {11, 0, 11.0802f, 3.1950f, 59.2860f, 554},
    {11, 5, 9.3402f, 2.3850f, 70.8115f, 711},
    {12, 0, 10.0302f, 2.6750f, 66.5504f, 648},
    {12, 5, 8.5851f, 2.2400f, 80.6194f, 781},
};

std::shared_ptr<Cars::CarData> Car(const ZorvaneDatabase& database, int id, int level)
{
    auto car = std::make_shared<Cars::CarData>();
    car->CarEntity = database.GetCar(id);
    // Sets the same level in every category, so level 5 is the car upgraded throughout.
    for (int c = 0; c < Cars::UpgradeCategoryCount; ++c) car->Upgrades->Get(static_cast<Cars::UpgradeCategory>(c)).Level = level;
    return car;
}

class RegressionTable : public Testing::EngineFixture {
protected:
    std::shared_ptr<ZorvaneDatabase> database = ZorvaneDatabase::LoadFromContent();
};

} // namespace

TEST_F(RegressionTable, ShippedCarsRaceAndRateAsFrozen)
{
    // Twelve cars need 24 rows. A car added to the database fails here until its two rows exist.
    ASSERT_EQ(std::size(Table), database->Cars.size() * 2);
    for (const Row& row : Table) {
        // Seeding by car id for every row keeps a result independent of the rows run before it.
        Runtime().SharedRandom().InitState(row.carId);
        auto car = Car(*database, row.carId, row.level);
        ASSERT_NE(car->CarEntity, nullptr) << row.carId;
        std::string debug;
        const int index = PowerIndexSimulation().ComputePowerIndex(*car, debug);
        auto race = Testing::RaceCar::Make(car);
        race.Race();
        const CarSimulation& sim = *race.simulation;
        // On a failure this prints the measured values in the table's own row format, ready to
        // paste after an intended change.
        SCOPED_TRACE(::testing::Message() << "car " << row.carId << " level " << row.level << ": {" << row.carId << ", "
                                          << row.level << ", " << sim.RaceTime() << "f, " << sim.ZeroToHundredTime() << "f, "
                                          << sim.MaxSpeed() << "f, " << index << "},");
        EXPECT_EQ(index, row.powerIndex);
        // Times may differ by one simulation step, while the power index must match exactly.
        EXPECT_NEAR(sim.RaceTime(), row.raceTime, CarSimulation::simDt);
        EXPECT_NEAR(sim.ZeroToHundredTime(), row.zeroToHundred, CarSimulation::simDt);
        EXPECT_NEAR(sim.MaxSpeed(), row.maxSpeed, 0.01f);
    }
}

TEST_F(RegressionTable, SameCarSeedAndInputsGiveBitIdenticalRuns)
{
    // Seven floats and an int leave no padding on the usual platforms, which the memcmp below
    // relies on. A wider member could add padding bytes with arbitrary content.
    struct Result {
        float raceTime, zeroToHundred, zeroToSixty, maxSpeed, pos, vel, rpm;
        int index;
    };
    auto run = [&] {
        Runtime().SharedRandom().InitState(1234);
        auto car = Car(*database, 3, 2);
        std::string debug;
        Result r{};
        r.index = PowerIndexSimulation().ComputePowerIndex(*car, debug);
        // Probabilities of one half make the driver's choices depend on the random sequence, so
        // the seed matters.
        auto race = Testing::RaceCar::Make(car, 0.5f, 0.5f, 0.5f);
        race.Race();
        for (int i = 0; i < 25; ++i) race.simulation->AdvanceFixedStep(0.02f); // past the finish too
        const auto& sim = *race.simulation;
        const auto& s = *sim.SimContext().State;
        // The old index is read while the new value is being built, before the assignment replaces
        // it.
        r = {sim.RaceTime(), sim.ZeroToHundredTime(), sim.ZeroToSixtyTime(), sim.MaxSpeed(), s.Pos, s.Vel, s.RPM, r.index};
        return r;
    };
    const Result a = run();
    const Result b = run();
    EXPECT_EQ(std::memcmp(&a, &b, sizeof(Result)), 0);
    // Rules out two runs that agree merely because neither recorded a time.
    EXPECT_GT(a.raceTime, 0);
}
