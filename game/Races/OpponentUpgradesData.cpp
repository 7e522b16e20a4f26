#include "game/Races/OpponentUpgradesData.h"

#include "engine/core/Runtime.h"

namespace DragRacing {

CarUpgradeLevels OpponentUpgradesData::ToCarUpgradeLevels(std::int32_t seed) const
{
    Engine::Runtime::Current().SharedRandom().InitState(seed);
    CarUpgradeLevels levels;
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
    switch (category) {
    case Cars::UpgradeCategory::Transmission: return Transmission;
    case Cars::UpgradeCategory::Clutch: return Clutch;
    case Cars::UpgradeCategory::Intake: return Intake;
    case Cars::UpgradeCategory::Suspension: return Suspension;
    case Cars::UpgradeCategory::Tires: return Tires;
    case Cars::UpgradeCategory::Nitro: return Nitro;
    case Cars::UpgradeCategory::Engine: break;
    }
    return Engine;
}

} // namespace DragRacing
