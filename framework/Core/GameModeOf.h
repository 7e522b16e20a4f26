#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "framework/Core/GameMode.h"
#include "framework/Core/GameSession.h"
#include "framework/Core/GameState.h"

namespace Korrin::Core {

// The game mode with its session S and state G, published in the Scene scope under S / G and
// under their own classes.
template <class S, class G>
class GameModeOf : public GameMode {
    static_assert(std::is_base_of_v<Core::GameSession, S> && std::is_base_of_v<Core::GameState, G>);

public:
    S* GameSession() const { return _gameSession.Get(); }
    G* GameState() const { return _gameState.Get(); }

    // Set by the scene builder.
    Engine::Ref<S> _gameSession;
    Engine::Ref<G> _gameState;

protected:
    virtual std::shared_ptr<IPlayersManager> CreatePlayerManager() = 0;

    void InitializePlayerManager() override
    {
        PlayersManager = CreatePlayerManager();
        ServiceLocator->Register<IPlayersManager>(PlayersManager, Architecture::ServiceLocatorScope::Scene);
        ServiceLocator->RegisterAsRuntimeType(PlayersManager, Architecture::ServiceLocatorScope::Scene);
    }
    void InitializeGameSession() override { RegisterSceneObject<S>(_gameSession.Get()); }
    void InitializeGameState() override { RegisterSceneObject<G>(_gameState.Get()); }
};

} // namespace Korrin::Core
