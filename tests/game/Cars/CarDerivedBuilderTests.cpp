/*
 * Pins the arithmetic that turns a car's base spec and its upgrade points into the values a race
 * runs on. The points of the installed steps are summed per attribute, held between 0 and 100, and
 * move a base value towards its fully upgraded one. Passing null for the table and the levels
 * gives the car without upgrades. BuildCarParams compares two sets of levels in the same way and
 * reports whole numbers with their differences.
 */
#include <gtest/gtest.h>

#include "game/Cars/CarDerivedBuilder.h"

using namespace DragRacing;
using namespace DragRacing::Simulation;

namespace {

// An upgrade table whose Engine category holds one step with the given points, installed.
struct OneStep {
    Cars::CarUpgradesData table;
    CarUpgradeLevels levels;
    explicit OneStep(CarUpgrades points)
    {
        table.Engine.Upgrades.push_back({"Level 1", points, {}});
        // The level counts installed steps, so 1 makes the table's single step count.
        levels.Engine.Level = 1;
    }
};

} // namespace

TEST(CarDerivedBuilder, DefaultAssetWithoutAndWithFullUpgrades)
{
    const CarSpecAsset asset;
    const CarDerived base = CarDerivedBuilder::Build(asset, nullptr, nullptr);
    EXPECT_FLOAT_EQ(base.EnginePowerEff_kW, 127.5f);
    EXPECT_FLOAT_EQ(base.DrivelineEfficiency, 0.85f);
    EXPECT_FLOAT_EQ(base.MassEffKg, 1200);
    EXPECT_FLOAT_EQ(base.ShiftLatency, 0.375f);
    EXPECT_FLOAT_EQ(base.PerfectWinS, 0.03f);
    EXPECT_FLOAT_EQ(base.GoodWinS, 0.08f);
    EXPECT_EQ(base.NitroCapacitySec, 0);

    // Full points raise power from 127.5 to 150 kW and widen the shift windows, but lower mass
    // from 1200 to 1110 kg and shift latency from 0.375 to 0.125 s.
    OneStep full({100, 100, 100, 100, 100});
    const CarDerived up = CarDerivedBuilder::Build(asset, &full.table, &full.levels);
    EXPECT_FLOAT_EQ(up.EnginePowerEff_kW, 150);
    EXPECT_FLOAT_EQ(up.DrivelineEfficiency, 1);
    EXPECT_FLOAT_EQ(up.MassEffKg, 1110);
    EXPECT_FLOAT_EQ(up.ShiftLatency, 0.125f);
    EXPECT_FLOAT_EQ(up.PerfectWinS, 0.06f);
    EXPECT_FLOAT_EQ(up.GoodWinS, 0.12f);
    EXPECT_FLOAT_EQ(up.NitroCapacitySec, 5.5f);
}

TEST(CarDerivedBuilder, PointsAreClampedAndNitroStepsAtTwenties)
{
    const CarSpecAsset asset;
    // Nitro does not grow smoothly: 20 full points give one second, so 99 points still give 4, and
    // reaching 100 jumps to 5.5. The last two rows lie outside the range and are clamped.
    const std::pair<int, float> nitro[] = {{19, 0}, {20, 1}, {40, 2}, {60, 3}, {80, 4}, {99, 4}, {100, 5.5f}, {250, 5.5f}, {-30, 0}};
    for (auto [points, seconds] : nitro) {
        OneStep step({0, 0, 0, 0, points});
        EXPECT_FLOAT_EQ(CarDerivedBuilder::Build(asset, &step.table, &step.levels).NitroCapacitySec, seconds) << points;
    }
    // Attributes are clamped separately: 300 power points count as 100 and give 150 kW, while -50
    // driveline points count as 0 and leave the base 0.85.
    OneStep over({300, -50, 400, 500, 0});
    const CarDerived d = CarDerivedBuilder::Build(asset, &over.table, &over.levels);
    EXPECT_FLOAT_EQ(d.EnginePowerEff_kW, 150);
    EXPECT_FLOAT_EQ(d.DrivelineEfficiency, 0.85f);
    EXPECT_FLOAT_EQ(d.MassEffKg, 1110);
}

TEST(CarDerivedBuilder, FloorsAndOnlyInstalledStepsCount)
{
    CarSpecAsset asset;
    // Both bases lie below their floors, 0.05 s for the latency and 1 kg for the mass.
    asset.shiftLatencyBase = 0.01f;
    asset.massBaseKg = 0;
    const CarDerived d = CarDerivedBuilder::Build(asset, nullptr, nullptr);
    EXPECT_FLOAT_EQ(d.ShiftLatency, 0.05f);
    EXPECT_FLOAT_EQ(d.MassEffKg, 1);

    Cars::CarUpgradesData table;
    table.Nitro.Upgrades = {{"Level 1", {10, 0, 0, 0, 0}, {}}, {"Level 2", {20, 0, 0, 0, 0}, {}}, {"Level 3", {40, 0, 0, 0, 0}, {}}};
    CarUpgradeLevels levels;
    // Level 2 installs the first two of three steps, 10 + 20 = 30. The points add up, and the 40
    // of the third step stays out.
    levels.Nitro.Level = 2;
    EXPECT_EQ(CarDerivedBuilder::ComputeUpgrades(&table, &levels).Power, 30);
}

TEST(CarDerivedBuilder, CarParamsTruncateAndCarryDeltas)
{
    const CarSpecAsset asset;
    Cars::CarUpgradesData table;
    table.Engine.Upgrades = {{"Level 1", {50, 50, 50, 50, 0}, {}}};
    CarUpgradeLevels now;
    CarUpgradeLevels next;
    next.Engine.Level = 1;
    // Value describes the current levels and Delta the way to the next ones, here from no step to
    // one with 50 points.
    const auto params = CarDerivedBuilder::BuildCarParams(asset, &table, &now, &next);
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[0].Type, Cars::CarParameterType::Power);
    EXPECT_EQ(params[0].Value, 127);   // 127.5 truncated
    EXPECT_EQ(params[0].Delta, 11);    // 138.75 - 127.5
    // Efficiency and latency are scaled by a thousand before they become integers, 0.85 to 850 and
    // 0.375 s to 375 ms.
    EXPECT_EQ(params[1].Value, 850);
    EXPECT_EQ(params[2].Value, 375);
    EXPECT_EQ(params[2].Delta, -125);  // 0.25 - 0.375 s
    EXPECT_EQ(params[3].Value, 1200);
    EXPECT_EQ(params[3].Delta, -45);
    EXPECT_EQ(params[3].MaxValue, Cars::CarParameter::WeightMax);
}

TEST(CarSpecAsset, ResetKeepsDragEfficiencyAndRuntimeSpecConvertsWindows)
{
    CarSpecAsset asset;
    asset.dragEfficiency = 0.9f;
    asset.massBaseKg = 999;
    asset.ResetToDefaults();
    EXPECT_EQ(asset.massBaseKg, 1200);
    EXPECT_FLOAT_EQ(asset.dragEfficiency, 0.9f);
    const CarSpec spec = asset.ToRuntimeSpec();
    EXPECT_FLOAT_EQ(spec.PerfectWindowBase, 0.03f);
    EXPECT_EQ(spec.GearRatios.Count(), 5);
    // The spec points at the asset's own curve, so the asset has to outlive it.
    EXPECT_EQ(spec.TorqueCurve, &asset.torqueCurve);
    EXPECT_EQ(spec.NitroCapacityBase, 0);
}
