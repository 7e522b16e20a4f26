#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "framework/Core/IPlayersManager.h"
#include "framework/Core/Pawn.h"
#include "framework/Core/PlayerController.h"

namespace Korrin::Core {

// A played scene's rules. The Scene sets ServiceLocator and calls Initialize when it starts: the
// default pawn goes to the Application scope, the players manager, session and state to Scene.
class GameMode : public Engine::Component {
public:
    static constexpr const char* DefaultPlayerPawnID = "DefaultPlayerPawn";

    Architecture::ScopedServiceLocator* ServiceLocator = nullptr; // the process-wide locator
    std::shared_ptr<IPlayersManager> PlayersManager;              // made by InitializePlayerManager

    Core::Pawn* Pawn() const { return _pawn.Get(); }

    virtual void Initialize();

    // Set by the scene builder.
    Engine::Ref<PlayerController> _playerController; // template of local player controllers
    Engine::Ref<Core::Pawn> _pawn;                   // the default player pawn

protected:
    virtual void InitializePlayerManager() = 0;
    virtual void InitializeGameSession() = 0;
    virtual void InitializeGameState() = 0;

    // Registers a scene object under T and under its own class (one entry when they're the same).
    template <class T>
    void RegisterSceneObject(T* object)
    {
        auto& locator = *ServiceLocator;
        locator.Register<T>(object, Architecture::ServiceLocatorScope::Scene);
        if (!object) return;
        auto entry = Architecture::ServiceLocator::MakeEntry(object);
        entry.pointer = dynamic_cast<void*>(object);
        locator.Register(std::type_index(typeid(*object)), std::move(entry), Architecture::ServiceLocatorScope::Scene);
    }
};

} // namespace Korrin::Core
