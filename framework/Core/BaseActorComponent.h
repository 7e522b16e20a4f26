#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/ServiceLocatorScope.h"
#include "framework/Core/IGameTimeProvider.h"

namespace Korrin::Core {

class Actor;

// A part of an actor. The actor drives its passes (Preinitialize, Initialize,
// InitializeDependencies, Deinitialize) in its component order; the hooks are empty here.
class BaseActorComponent : public Engine::Component {
public:
    enum class Scope { Actor = 0, Scene = 1, Application = 2 };

    Engine::Event<> OnInitialized; // when the actor marks the component initialised

    Core::Actor* Actor() const { return _actor.Get(); }
    void SetActor(Core::Actor* actor);
    virtual std::string SerializationID() const { return _uniqueActorComponentID; }
    bool HasStateAuthority() const;

    // The Application scope's game clock, looked up on first read and then kept.
    std::shared_ptr<IGameTimeProvider> GameTimeProvider();
    void SetGameTimeProvider(std::shared_ptr<IGameTimeProvider> provider) { _gameTimeProvider = std::move(provider); }

    bool Initialized() const { return _initialized; }
    void SetInitialized(bool value);

    // The process-wide locator's entry for the Scene or Application scope; nothing for Actor.
    template <class T>
    std::shared_ptr<T> GetReference(Scope scope, const std::string& id = "") const
    {
        switch (scope) {
        case Scope::Scene: return Architecture::AppServiceLocator::Instance().Get<T>(Architecture::ServiceLocatorScope::Scene, id);
        case Scope::Application:
            return Architecture::AppServiceLocator::Instance().Get<T>(Architecture::ServiceLocatorScope::Application, id);
        case Scope::Actor: break;
        }
        return nullptr;
    }

    // Editor reset: the first actor on this object or its parents.
    virtual void Reset();
    virtual void Preinitialize() {}
    virtual void Initialize() {}
    virtual void Deinitialize() {}
    virtual void InitializeDependencies() {}

    // Set by the scene builder.
    std::string _uniqueActorComponentID;
    bool _log = false;
    Engine::Ref<Core::Actor> _actor;

protected:
    // Info and warnings only when _log is set; errors and exceptions always.
    void LogInfo(const std::string& message) const;
    void LogWarning(const std::string& message) const;
    void LogError(const std::string& message) const;
    void LogException(std::exception_ptr error) const;

private:
    friend class Core::Actor;
    // The actor's teardown clears the flag without an event.
    void MarkNotInitialized() { _initialized = false; }

    std::shared_ptr<IGameTimeProvider> _gameTimeProvider;
    bool _initialized = false;
};

} // namespace Korrin::Core
