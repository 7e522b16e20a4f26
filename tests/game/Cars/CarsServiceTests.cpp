/*
 * Loads small JSON databases through ZorvaneDatabase::Load and checks which cars CarsService
 * builds from them and which contents the loader refuses. OneCar wraps a spec in one complete car
 * entry, so a case needs to state only the spec it varies. A database that loads gets
 * InitializeCache before the service looks up ids in it; the refused ones throw inside Load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "game/Cars/CarsService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;

namespace {

nlohmann::json OneCar(nlohmann::json spec)
{
    // Cars becomes an array with a single object, which is why a test can reach into it as
    // tier["Cars"][0].
    return {{"Cars", {{{"ID", 1}, {"Name", "Test"}, {"CarPack", {{"Title", "Test"}, {"CarTier", "C"}}}, {"CarSpecAsset", spec}}}}};
}

class CarsServiceTest : public Testing::EngineFixture {};

} // namespace

TEST_F(CarsServiceTest, CreatesRatedCarsOfKnownModelsOnly)
{
    auto database = ZorvaneDatabase::Load(OneCar({{"gearRatios", {3.6, 2.2, 1.55, 1.2, 1.0}}}));
    database->InitializeCache();
    Cars::CarsService service(database);
    EXPECT_EQ(service.CreareCarData(2), nullptr);
    int raised = 0;
    auto car = service.CreareCarData(1);
    ASSERT_NE(car, nullptr);
    car->OnPowerIndexChanged.Subscribe([&](int) { ++raised; });
    EXPECT_EQ(car->CarEntity->ID(), 1);
    EXPECT_EQ(car->CarTier(), Cars::CarTier::C);
    EXPECT_EQ(car->CarDesigns, nullptr);
    EXPECT_EQ(car->Upgrades->Nitro.Level, 0);
    EXPECT_EQ(car->PowerIndex(), service.ComputePowerIndex(*car));
    EXPECT_NE(car->PowerIndex(), 0);
    EXPECT_EQ(raised, 0); // computing does not set it
}

TEST(ZorvaneDatabase, ImplausibleSpecsAreContentErrors)
{
    // Each entry breaks one rule: no gears, a negative ratio, thirteen ratios, a redline of 500,
    // zero mass, curve points running back from 3000 to 2000, an unknown drive name, and text
    // where a number belongs.
    const nlohmann::json bad[] = {
        {{"gearRatios", nlohmann::json::array()}},
        {{"gearRatios", {3.0, -1.0}}},
        {{"gearRatios", std::vector<double>(13, 1.0)}},
        {{"redlineRpm", 500}},
        {{"massBaseKg", 0}},
        {{"torqueCurve", {{3000, 200}, {2000, 150}}}},
        {{"wheelDrive", "4WD"}},
        {{"finalDrive", "fast"}},
    };
    for (const auto& spec : bad) EXPECT_THROW(ZorvaneDatabase::Load(OneCar(spec)), Korrin::Core::ContentError) << spec.dump();
    nlohmann::json tier = OneCar(nlohmann::json::object());
    tier["Cars"][0]["CarPack"]["CarTier"] = "Z";
    EXPECT_THROW(ZorvaneDatabase::Load(tier), Korrin::Core::ContentError);
    // A file that isn't an object holds no cars to fall back on.
    EXPECT_THROW(ZorvaneDatabase::Load(nlohmann::json::parse("[1, 2]")), Korrin::Core::ContentError);
}
