#pragma once

#include "engine/core/Event.h"
#include "framework/Architecture/ServiceLocator.h"
#include "framework/Architecture/ServiceLocatorScope.h"

namespace Korrin::Architecture {

// The service locator with two scopes. The inherited table is the Application scope; the second
// table, despite its name, is the Scene scope, emptied on every change of the active scene.
// An out-of-range scope makes every scoped operation do nothing.
class ScopedServiceLocator : public ServiceLocator {
public:
    // Subscribes to the engine's active-scene change when a runtime exists.
    ScopedServiceLocator();
    ~ScopedServiceLocator() override;

    using ServiceLocator::Get;
    using ServiceLocator::GetValue;
    using ServiceLocator::Register;

    template <class T>
    void Register(std::shared_ptr<T> instance, ServiceLocatorScope scope, const std::string& id = "")
    {
        if (auto* table = Storage(scope)) Store(*table, std::type_index(typeid(T)), MakeEntry(std::move(instance)), id);
    }
    template <class T>
    void Register(T* sceneObject, ServiceLocatorScope scope, const std::string& id = "")
    {
        if (auto* table = Storage(scope)) Store(*table, std::type_index(typeid(T)), MakeEntry(sceneObject), id);
    }
    template <class T>
    void RegisterAsRuntimeType(std::shared_ptr<T> instance, ServiceLocatorScope scope, const std::string& id = "")
    {
        auto* table = Storage(scope);
        if (!table || !instance) return;
        auto type = RuntimeType(instance.get());
        Store(*table, type, MakeRuntimeEntry(std::move(instance)), id);
    }
    void Register(std::type_index type, Entry entry, ServiceLocatorScope scope, const std::string& id = "")
    {
        if (auto* table = Storage(scope)) Store(*table, type, std::move(entry), id);
    }
    template <class T>
    void RegisterValue(T value, ServiceLocatorScope scope, const std::string& id = "")
    {
        if (auto* table = Storage(scope)) Store(*table, std::type_index(typeid(T)), MakeEntry(std::make_shared<T>(value)), id);
    }

    template <class T>
    std::shared_ptr<T> Get(ServiceLocatorScope scope, const std::string& id = "") const
    {
        auto* table = Storage(scope);
        return table ? Cast<T>(Find(*table, std::type_index(typeid(T)), id)) : nullptr;
    }
    template <class T>
    T GetValue(ServiceLocatorScope scope, const std::string& id = "") const
    {
        auto p = Get<T>(scope, id);
        return p ? *p : T{};
    }
    const Entry* Get(std::type_index type, ServiceLocatorScope scope, const std::string& id = "") const
    {
        auto* table = Storage(scope);
        return table ? Find(*table, type, id) : nullptr;
    }

    // The table of a scope; nothing for an out-of-range scope.
    const Table* GetScopedStorage(ServiceLocatorScope scope) const { return Storage(scope); }

    void Clear(ServiceLocatorScope scope);
    void Clear() override;

protected:
    Table* Storage(ServiceLocatorScope scope);
    const Table* Storage(ServiceLocatorScope scope) const;

    Table _applicationScopeInstances; // the Scene scope
    Engine::ScopedSubscription _sceneChanged;
};

} // namespace Korrin::Architecture
