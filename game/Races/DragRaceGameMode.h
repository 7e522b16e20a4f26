#pragma once

#include <memory>

#include "framework/Core/GameModeOf.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"

namespace DragRacing {

// The race scene's game mode: its session and state, and local players under itself.
class DragRaceGameMode : public Korrin::Core::GameModeOf<DragRaceGameSession, DragRaceGameState> {
protected:
    std::shared_ptr<Korrin::Core::IPlayersManager> CreatePlayerManager() override;
};

} // namespace DragRacing
