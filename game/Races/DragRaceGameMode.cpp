/*
 * Supplies a players manager built from the mode's player controller and its own game object.
 */
#include "game/Races/DragRaceGameMode.h"

#include "framework/Core/PlayersManager.h"

namespace DragRacing {

std::shared_ptr<Korrin::Core::IPlayersManager> DragRaceGameMode::CreatePlayerManager()
{
    return std::make_shared<Korrin::Core::PlayersManager>(_playerController.Get(), GetGameObject());
}

} // namespace DragRacing
