/*
 * Ties a component to its actor and to the game clock, and gives subclasses their logging. The
 * actor link is set from outside or found by Reset, and the authority check reads through it.
 */
#include "framework/Core/BaseActorComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Core/Actor.h"

namespace Korrin::Core {

void BaseActorComponent::SetActor(Core::Actor* actor) { _actor = actor; }

bool BaseActorComponent::HasStateAuthority() const
{
    // Without an actor the answer is false.
    Core::Actor* actor = _actor.Get();
    return actor && actor->HasNetworkingStateAuthority;
}

std::shared_ptr<IGameTimeProvider> BaseActorComponent::GameTimeProvider()
{
    // A failed lookup isn't kept, so the next call asks the locator again.
    if (!_gameTimeProvider)
        _gameTimeProvider = Architecture::AppServiceLocator::Instance().Get<IGameTimeProvider>(Architecture::ServiceLocatorScope::Application);
    return _gameTimeProvider;
}

void BaseActorComponent::SetInitialized(bool value)
{
    // Setting the same value again raises nothing. The flag changes before the event, so handlers
    // already see the component as initialised.
    if (_initialized == value) return;
    _initialized = value;
    if (value) OnInitialized.Raise();
}

void BaseActorComponent::Reset()
{
    _actor = GetGameObject() ? GetGameObject()->GetComponentInParent<Core::Actor>() : nullptr;
}

void BaseActorComponent::LogInfo(const std::string& message) const
{
    if (_log) Engine::Log::Info(message);
}

void BaseActorComponent::LogWarning(const std::string& message) const
{
    if (_log) Engine::Log::Warning(message);
}

void BaseActorComponent::LogError(const std::string& message) const { Engine::Log::Error(message); }

void BaseActorComponent::LogException(std::exception_ptr error) const { Engine::Log::Exception(error); }

} // namespace Korrin::Core
