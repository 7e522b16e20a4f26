/*
 * Creates the actor locator on construction and, on start, brings up the clock, the game mode and
 * the base class's start in that order.
 */
#include "framework/Core/Scene.h"

#include "framework/Core/IGameTimeProvider.h"
#include "framework/Core/VantorGameTimeProvider.h"

namespace Korrin::Core {

Scene::Scene() : _actorLocator(std::make_shared<Core::ActorLocator>()) {}

void Scene::OnStart()
{
    auto& locator = ServiceLocator();
    if (!locator.Get<IGameTimeProvider>(Architecture::ServiceLocatorScope::Application))
        VantorGameTimeProvider::InitializeAsDefaultApplicationTimeProvider();
    if (GameMode* mode = _gameMode.Get()) {
        // Must be set before Initialize, because the mode registers its services through this
        // pointer.
        mode->ServiceLocator = &locator;
        mode->Initialize();
    }
    CoreSingleton<Scene>::OnStart();
}

} // namespace Korrin::Core
