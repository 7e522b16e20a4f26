#include "game/Races/Onboarding.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Races/RaceSession.h"

namespace DragRacing {

bool Onboarding::IsFirstRace() const
{
    using Korrin::Architecture::ServiceLocatorScope;
    auto session = Korrin::Architecture::AppServiceLocator::Instance().Get<Races::RaceSession>(ServiceLocatorScope::Application);
    return session && _firstRace && session->RaceData == _firstRace;
}

} // namespace DragRacing
