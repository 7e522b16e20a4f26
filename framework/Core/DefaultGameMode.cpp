/*
 * Builds the players manager from the mode's player controller template and its own game object.
 */
#include "framework/Core/DefaultGameMode.h"

#include "framework/Core/PlayersManager.h"

namespace Korrin::Core {

std::shared_ptr<IPlayersManager> DefaultGameMode::CreatePlayerManager()
{
    return std::make_shared<Core::PlayersManager>(_playerController.Get(), GetGameObject());
}

} // namespace Korrin::Core
