/*
 * Looks up the registered settings on each call and otherwise creates fresh defaults, so callers
 * can dereference the result without a null check.
 */
#include "game/Races/RaceResultSettings.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::Races {

std::shared_ptr<RaceResultSettings> RaceResultSettings::Current()
{
    auto settings = Korrin::Architecture::AppServiceLocator::Instance().Get<RaceResultSettings>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    return settings ? settings : std::make_shared<RaceResultSettings>();
}

} // namespace DragRacing::Races
