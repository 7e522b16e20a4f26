#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Architecture/EventBus.h"
#include "framework/Core/ActorLocator.h"
#include "framework/Core/CoreSingleton.h"
#include "framework/Core/GameMode.h"

namespace Korrin::Core {

// One per scene: owns the scene's actor locator and event bus; when it starts it makes sure a
// game clock exists, initialises the scene's game mode and runs the scene's start task.
class Scene final : public CoreSingleton<Scene> {
public:
    Scene();

    Core::ActorLocator& ActorLocator() { return *_actorLocator; }
    // Actors keep it weakly: the Scene may go before them when the scene unloads.
    std::weak_ptr<Core::ActorLocator> ActorLocatorHandle() const { return _actorLocator; }
    Korrin::Architecture::EventBus EventBus;

    // Set by the scene builder; may be empty.
    Engine::Ref<GameMode> _gameMode;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Core::ActorLocator> _actorLocator;
};

} // namespace Korrin::Core
