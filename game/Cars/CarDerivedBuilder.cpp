/*
 * Turns a car's spec and installed upgrade levels into the values it drives with, and into the
 * bars shown for it. ComputeUpgrades sums the points of the installed steps, Build clamps each sum
 * and scales the spec with it, and BuildCarParams calls Build for the current levels and again for
 * the next ones when given. Nothing is kept between calls.
 */
#include "game/Cars/CarDerivedBuilder.h"

#include <algorithm>
#include <cmath>

namespace DragRacing::Simulation {

namespace {

// Points beyond the range are cut off: a sum of 130 gives 1.0 and a negative one gives 0.
float Fraction(std::int32_t points) { return static_cast<float>(std::clamp(points, 0, 100)) / 100.0f; }

float NitroCapacity(std::int32_t points)
{
    // Capacity grows in steps, not smoothly: 39 points give 1 second, 40 give 2, and only the full
    // 100 reach 5.5.
    const int n = std::clamp(points, 0, 100);
    if (n < 20) return 0.0f;
    if (n < 40) return 1.0f;
    if (n < 60) return 2.0f;
    if (n < 80) return 3.0f;
    if (n < 100) return 4.0f;
    return 5.5f;
}

} // namespace

CarDerived CarDerivedBuilder::Build(const CarSpecAsset& spec, const Cars::CarUpgradesData* upgrades,
                                    const CarUpgradeLevels* levels)
{
    const CarUpgrades points = ComputeUpgrades(upgrades, levels);
    const float p = Fraction(points.Power);
    const float d = Fraction(points.Drag);
    const float w = Fraction(points.Weight);
    const float s = Fraction(points.Shift);
    const float pen = spec.basicCarPenalty;

    CarDerived derived;
    // The penalty is the share of the reference power left with no points, and points close the
    // rest of the gap. With a penalty of 0.8, 50 points give 0.8 + 0.5 * 0.2 = 0.9 of powerRefKw.
    derived.EnginePowerEff_kW = std::max(0.0f, (pen + p * (1.0f - pen)) * spec.powerRefKw);
    derived.DrivelineEfficiency = (pen + d * (1.0f - pen)) * spec.dragEfficiency;
    // Full weight points take off 7.5 percent, so 1000 kg becomes 925 kg; the floor keeps the mass
    // above zero.
    derived.MassEffKg = std::max(1.0f, (1.0f - 0.075f * w) * spec.massBaseKg);
    // The factor runs from 1.5 with no points to 0.5 with 100, so a base of 0.2 gives 0.3 down to
    // 0.1, and never less than 0.05.
    derived.ShiftLatency = std::max(0.05f, spec.shiftLatencyBase * (1.5f - s));
    // The base windows are in milliseconds and the results in seconds. Full shift points double
    // the perfect window, 50 ms to 0.1 s, but widen the good one only by half.
    derived.PerfectWinS = (1.0f + s) * spec.perfectWindowBaseMs / 1000.0f;
    derived.GoodWinS = (1.0f + 0.5f * s) * spec.goodWindowBaseMs / 1000.0f;
    derived.NitroCapacitySec = NitroCapacity(points.Nitro);
    return derived;
}

CarUpgrades CarDerivedBuilder::ComputeUpgrades(const Cars::CarUpgradesData* upgrades, const CarUpgradeLevels* levels)
{
    CarUpgrades points;
    if (!upgrades || !levels) return points;
    for (int i = 0; i < Cars::UpgradeCategoryCount; ++i) {
        const auto category = static_cast<Cars::UpgradeCategory>(i);
        IncreaseUpgrades(upgrades->GetCategory(category), levels->Get(category), points);
    }
    return points;
}

void CarDerivedBuilder::IncreaseUpgrades(const Cars::CategoryUpgrades& category, const CarUpgradeLevelData& level,
                                         CarUpgrades& points)
{
    // A level past the table counts the whole table rather than reading beyond it.
    const auto installed = std::min(static_cast<size_t>(std::max(0, level.Level)), category.Upgrades.size());
    // The level is a count of installed steps, and each step holds an increment rather than a
    // total: level 3 adds entries 0, 1 and 2.
    for (size_t i = 0; i < installed; ++i) {
        const CarUpgrades& step = category.Upgrades[i].Upgrades;
        points.Power += step.Power;
        points.Drag += step.Drag;
        points.Weight += step.Weight;
        points.Shift += step.Shift;
        points.Nitro += step.Nitro;
    }
}

std::vector<Cars::CarParameter> CarDerivedBuilder::BuildCarParams(const CarSpecAsset& spec,
                                                                  const Cars::CarUpgradesData* upgrades,
                                                                  const CarUpgradeLevels* current,
                                                                  const CarUpgradeLevels* next)
{
    using Cars::CarParameter;
    using Cars::CarParameterType;
    const CarDerived now = Build(spec, upgrades, current);
    std::vector<CarParameter> list{
        CarParameter(CarParameterType::Power, std::trunc(now.EnginePowerEff_kW), CarParameter::PowerMax),
        CarParameter(CarParameterType::Drag, std::trunc(now.DrivelineEfficiency * 1000.0f), CarParameter::DragMax),
        CarParameter(CarParameterType::ShiftTime, std::trunc(now.ShiftLatency * 1000.0f), CarParameter::ShitMax),
        CarParameter(CarParameterType::Weight, std::trunc(now.MassEffKg), CarParameter::WeightMax),
    };
    if (next) {
        const CarDerived then = Build(spec, upgrades, next);
        // The exact difference is truncated, not the shown values: going from 100.6 to 101.2 gives
        // a delta of 0, although the bars would read 100 and 101. The indexes rely on the order of
        // the list above.
        list[0].Delta = std::trunc(then.EnginePowerEff_kW - now.EnginePowerEff_kW);
        list[1].Delta = std::trunc((then.DrivelineEfficiency - now.DrivelineEfficiency) * 1000.0f);
        list[2].Delta = std::trunc((then.ShiftLatency - now.ShiftLatency) * 1000.0f);
        list[3].Delta = std::trunc(then.MassEffKg - now.MassEffKg);
    }
    return list;
}

} // namespace DragRacing::Simulation
