#pragma once

#include "framework/Core/GameModeOf.h"

namespace Korrin::Core {

// A game mode with the plain session and state and a players manager under itself.
class DefaultGameMode : public GameModeOf<Core::GameSession, Core::GameState> {
protected:
    std::shared_ptr<IPlayersManager> CreatePlayerManager() override;
};

} // namespace Korrin::Core
