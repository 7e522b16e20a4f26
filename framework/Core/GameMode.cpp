#include "framework/Core/GameMode.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace Korrin::Core {

void GameMode::Initialize()
{
    if (!ServiceLocator) ServiceLocator = &Architecture::AppServiceLocator::Instance();
    // Replaces the previous scene's default pawn; a missing pawn is registered as nothing.
    ServiceLocator->Register<Core::Pawn>(_pawn.Get(), Architecture::ServiceLocatorScope::Application, DefaultPlayerPawnID);
    InitializePlayerManager();
    InitializeGameSession();
    InitializeGameState();
}

} // namespace Korrin::Core
