/*
 * Turns the ranges into concrete levels that follow from the seed, so the same seed and ranges
 * give the same computer car again.
 */
#include "game/Races/OpponentUpgradesData.h"

#include "engine/core/Runtime.h"

namespace DragRacing {

CarUpgradeLevels OpponentUpgradesData::ToCarUpgradeLevels(std::int32_t seed) const
{
    Engine::Runtime::Current().SharedRandom().InitState(seed);
    CarUpgradeLevels levels;
    // The order of these draws is part of the result: swapping two lines changes the levels a
    // given seed produces.
    levels.Engine.Level = Engine.GetRandomInRange();
    levels.Transmission.Level = Transmission.GetRandomInRange();
    levels.Clutch.Level = Clutch.GetRandomInRange();
    levels.Intake.Level = Intake.GetRandomInRange();
    levels.Suspension.Level = Suspension.GetRandomInRange();
    levels.Tires.Level = Tires.GetRandomInRange();
    levels.Nitro.Level = Nitro.GetRandomInRange();
    return levels;
}

const Korrin::Core::MinMaxInt& OpponentUpgradesData::Get(Cars::UpgradeCategory category) const
{
    return Cars::ByCategory(*this, category);
}

} // namespace DragRacing
