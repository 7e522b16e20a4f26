/*
 * Forwards the throttle press to the race session registered in the scene scope, and does nothing
 * when there is none.
 */
#include "game/ControlSkin/ThrottleStartCountdown.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Races/DragRaceGameSession.h"

namespace DragRacing {

void ThrottleStartCountdown::StartCountdown()
{
    auto session = Korrin::Architecture::AppServiceLocator::Instance().Get<DragRaceGameSession>(
        Korrin::Architecture::ServiceLocatorScope::Scene);
    if (session) session->StartCountdown();
}

} // namespace DragRacing
