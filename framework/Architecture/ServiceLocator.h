#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/core/IDisposable.h"
#include "engine/core/Object.h"

namespace Korrin::Architecture {

// A registry of objects keyed by exact type and a string id (normally empty). Registering under
// a taken key replaces the entry; a lookup of an absent key yields nothing and never fails.
// Services are shared; scene objects (components) are held weakly and read as none once destroyed.
class ServiceLocator {
public:
    // One stored object under one key: a pointer already cast to the key's type.
    struct Entry {
        std::shared_ptr<void> strong;                   // services and values
        std::shared_ptr<Engine::ObjectHandle> sceneObject; // components: weak by nature
        void* pointer = nullptr;
        Engine::IDisposable* disposable = nullptr;

        bool Alive() const { return pointer && (!sceneObject || sceneObject->object); }
    };
    using Table = std::unordered_map<std::type_index, std::map<std::string, Entry>>;

    virtual ~ServiceLocator();

    // Under T, the key's type.
    template <class T>
    void Register(std::shared_ptr<T> instance, const std::string& id = "")
    {
        Store(_instances, std::type_index(typeid(T)), MakeEntry(std::move(instance)), id);
    }
    template <class T>
    void Register(T* sceneObject, const std::string& id = "")
    {
        Store(_instances, std::type_index(typeid(T)), MakeEntry(sceneObject), id);
    }
    // Under the object's own runtime type.
    template <class T>
    void RegisterAsRuntimeType(std::shared_ptr<T> instance, const std::string& id = "")
    {
        if (!instance) return;
        auto type = RuntimeType(instance.get());
        Store(_instances, type, MakeRuntimeEntry(std::move(instance)), id);
    }
    // Under a given type: the caller guarantees the entry's pointer is of that type.
    void Register(std::type_index type, Entry entry, const std::string& id = "") { Store(_instances, type, std::move(entry), id); }
    // Value types are stored by copy.
    template <class T>
    void RegisterValue(T value, const std::string& id = "")
    {
        Store(_instances, std::type_index(typeid(T)), MakeEntry(std::make_shared<T>(value)), id);
    }

    // The stored object as a T, or nothing.
    template <class T>
    std::shared_ptr<T> Get(const std::string& id = "") const
    {
        return Cast<T>(Find(_instances, std::type_index(typeid(T)), id));
    }
    // A value type's stored value, or its default when absent.
    template <class T>
    T GetValue(const std::string& id = "") const
    {
        auto p = Get<T>(id);
        return p ? *p : T{};
    }
    const Entry* Get(std::type_index type, const std::string& id = "") const { return Find(_instances, type, id); }

    // Disposes and removes everything stored.
    virtual void Clear();

    template <class T>
    static Entry MakeEntry(std::shared_ptr<T> instance)
    {
        Entry e;
        if (!instance) return e;
        e.pointer = const_cast<std::remove_const_t<T>*>(instance.get());
        if constexpr (std::is_polymorphic_v<T>) e.disposable = dynamic_cast<Engine::IDisposable*>(instance.get());
        e.strong = std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(instance));
        return e;
    }
    template <class T>
    static Entry MakeEntry(T* sceneObject)
    {
        static_assert(std::is_base_of_v<Engine::Object, T> || std::is_polymorphic_v<T>,
                      "raw pointers are for scene objects");
        Entry e;
        auto* object = dynamic_cast<Engine::Object*>(sceneObject);
        if (!object) return e;
        e.pointer = sceneObject;
        e.sceneObject = object->Handle();
        e.disposable = dynamic_cast<Engine::IDisposable*>(sceneObject);
        return e;
    }

protected:
    static void Store(Table& table, std::type_index type, Entry entry, const std::string& id);
    static const Entry* Find(const Table& table, std::type_index type, const std::string& id);
    static void ClearTable(Table& table);

    template <class T>
    static std::shared_ptr<T> Cast(const Entry* e)
    {
        if (!e || !e->Alive()) return nullptr;
        if (e->strong) return std::shared_ptr<T>(e->strong, static_cast<T*>(e->pointer));
        // A scene object: a non-owning pointer, valid while the object lives. Keep a Ref across frames.
        return std::shared_ptr<T>(std::shared_ptr<void>(), static_cast<T*>(e->pointer));
    }

    template <class T>
    static std::type_index RuntimeType(T* instance)
    {
        if constexpr (std::is_polymorphic_v<T>)
            return std::type_index(typeid(*instance));
        else
            return std::type_index(typeid(T));
    }
    template <class T>
    static Entry MakeRuntimeEntry(std::shared_ptr<T> instance)
    {
        Entry e = MakeEntry(instance);
        // The most derived object's address, which is what a Get of the runtime type expects.
        if constexpr (std::is_polymorphic_v<T>) e.pointer = dynamic_cast<void*>(instance.get());
        return e;
    }

    Table _instances;
};

} // namespace Korrin::Architecture
