/*
 * Maps each scope to its table and empties them: the Scene table whenever the active scene
 * changes, either one or both on request.
 */
#include "framework/Architecture/ScopedServiceLocator.h"

#include "engine/core/Runtime.h"

namespace Korrin::Architecture {

ScopedServiceLocator::ScopedServiceLocator()
{
    // Without a runtime there is no subscription, and the Scene table is emptied only by an
    // explicit Clear.
    if (auto* runtime = Engine::Runtime::TryCurrent())
        _sceneChanged = runtime->OnActiveSceneChanged.SubscribeScoped(
            [this](Engine::SceneInstance*, Engine::SceneInstance*) { Clear(ServiceLocatorScope::Scene); });
}

ScopedServiceLocator::~ScopedServiceLocator() = default;

ServiceLocator::Table* ScopedServiceLocator::Storage(ServiceLocatorScope scope)
{
    switch (scope) {
    case ServiceLocatorScope::Application: return &_instances;
    case ServiceLocatorScope::Scene: return &_applicationScopeInstances;
    }
    return nullptr;
}

const ServiceLocator::Table* ScopedServiceLocator::Storage(ServiceLocatorScope scope) const
{
    // Reuses the switch above; casting const away is harmless here because that overload only
    // takes an address.
    return const_cast<ScopedServiceLocator*>(this)->Storage(scope);
}

void ScopedServiceLocator::Clear(ServiceLocatorScope scope)
{
    if (auto* table = Storage(scope)) ClearTable(*table);
}

void ScopedServiceLocator::Clear()
{
    Clear(ServiceLocatorScope::Application);
    Clear(ServiceLocatorScope::Scene);
}

} // namespace Korrin::Architecture
