#pragma once

#include "engine/core/Event.h"
#include "game/Races/RaceSession.h"

namespace DragRacing::UI {

// The in-race screen's static race-finished event (the race session, whether the player won),
// declared here so the race flow and the quests meet without linking the screens; the screen's
// presenter inherits it as GameplayScreenPresenter::OnRaceFinished.
struct GameplayScreenPresenterEvents {
    using RaceFinishedEvent = Engine::Event<Races::RaceSession*, bool>;
    static RaceFinishedEvent& OnRaceFinished()
    {
        static RaceFinishedEvent event;
        return event;
    }
};

} // namespace DragRacing::UI
