/*
 * Puts a local player in the player's car at race start: the scene's players manager makes the
 * controller, the controller possesses the pawn, and the car comes from the application's race
 * session. A missing manager is logged, yet the task still completes.
 */
#include "game/Races/CreatePlayer.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/IPlayersManager.h"
#include "framework/Core/PlayerController.h"
#include "game/Races/RaceSession.h"

namespace DragRacing::Tasks {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void CreatePlayer::Activate()
{
    BaseTask::Activate();
    auto& locator = AppServiceLocator::Instance();
    auto* pawn = CarPawn.Get();

    auto players = locator.Get<Korrin::Core::IPlayersManager>(ServiceLocatorScope::Scene);
    auto* controller = players ? players->CreateLocalPlayer() : nullptr;
    if (controller)
        controller->Possess(pawn);
    else
        Engine::Log::Error("[CreatePlayer] No players manager in the scene; the player's car has no driver.");

    if (auto session = locator.Get<Races::RaceSession>(ServiceLocatorScope::Application); session && pawn)
        pawn->CarData = session->PlayerCar;
    // CarData has to be set by now as well, so this stays after the session lookup.
    if (pawn) pawn->Initialize();
    Done(true);
}

} // namespace DragRacing::Tasks
