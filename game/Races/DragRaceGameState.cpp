#include "game/Races/DragRaceGameState.h"

#include "engine/core/Time.h"

namespace DragRacing {

void DragRaceGameState::SetRaceState(DragRacing::RaceState state)
{
    RaceState = state;
    OnRaceStateChanged.Raise(state);
}

void DragRaceGameState::OnUpdate()
{
    if (RaceState == DragRacing::RaceState::None || RaceState == DragRacing::RaceState::Staging) {
        RaceTime = 0;
        return;
    }
    RaceTime = static_cast<float>(Engine::Time::RealTime() - RaceStartTime); // the difference is small, the clock is not
}

} // namespace DragRacing
