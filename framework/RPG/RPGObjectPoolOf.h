#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/RPG/RPGObjectPool.h"

namespace Korrin::RPG {

// Pools of objects O, one per content entity E (compared by id), each cloned from the O on the
// entity's template object. Self is the family class, the key it registers under.
template <class E, class O, class Self>
class RPGObjectPoolOf : public RPGObjectPool {
public:
    using Pool = Architecture::VantorObjectPool<O>;
    using ObjectCallback = std::function<void(O*)>;
    using PoolCallback = std::function<void(std::shared_ptr<Pool>)>;

    struct PreinstantiateData {
        std::shared_ptr<E> Object;
        std::int32_t Count = 0;
    };

    // An object of the entity's pool under parent, made with its pool first when there is none.
    // Without a callback nothing is made.
    void GetObjectAsync(const std::shared_ptr<E>& entity, Engine::GameObject* parent, ObjectCallback callback)
    {
        if (!callback) return;
        if (auto pool = FindPool(entity)) {
            callback(pool->Get(parent));
            return;
        }
        Engine::Ref<Engine::GameObject> parentRef(parent);
        auto onCompleted = [callback, parentRef](std::shared_ptr<Pool> pool) { callback(pool ? pool->Get(parentRef.Get()) : nullptr); };
        StartRoutine(IE_CreatePool(entity, 1, onCompleted));
    }

    Engine::Routine IE_Initialize() override
    {
        for (std::size_t i = 0; i < _preinstantiatedData.size(); ++i) {
            const PreinstantiateData record = _preinstantiatedData[i];
            if (FindPool(record.Object)) continue;
            co_await IE_CreatePool(record.Object, record.Count, nullptr);
        }
    }

    void RegisterAsOwnClass(Architecture::ServiceLocatorScope scope) override
    {
        Architecture::AppServiceLocator::Instance().Register<Self>(static_cast<Self*>(this), scope);
    }

    std::shared_ptr<Pool> FindPool(const std::shared_ptr<E>& entity) const
    {
        if (!entity) return nullptr;
        auto it = _pools.find(entity->ID());
        return it == _pools.end() ? nullptr : it->second;
    }

    // Set by the scene builder.
    std::vector<PreinstantiateData> _preinstantiatedData;

protected:
    // Does all its work in its first step. An entity without a template, or whose template has no
    // O, is a content error: logged, and onCompleted gets none so the caller never waits.
    virtual Engine::Routine IE_CreatePool(std::shared_ptr<E> entity, std::int32_t count, PoolCallback onCompleted)
    {
        Engine::GameObject* templateObject = entity ? entity->PoolableObjectTemplate() : nullptr;
        O* objectTemplate = templateObject ? templateObject->GetComponent<O>() : nullptr;
        if (!objectTemplate) {
            Engine::Log::Error(Engine::Format("[{0}] {1} has no template object with a {2}; no pool is made.", Engine::ShortTypeName(typeid(Self)),
                                              entity ? entity->Name : std::string("null"), Engine::ShortTypeName(typeid(O))));
            if (onCompleted) onCompleted(nullptr);
            co_return;
        }
        auto pool = CreatePool(objectTemplate, entity->Name);
        pool->Preinstantiate(count);
        auto [it, added] = _pools.emplace(entity->ID(), pool);
        if (!added) {
            Engine::Log::Error(Engine::Format("Create ObjectPool for {0} during edit time", entity->Name));
            // The first pool keeps serving; the duplicate takes its objects with it.
            if (Engine::GameObject* limbo = pool->Limbo()) Engine::Object::Destroy(limbo);
        }
        if (onCompleted) onCompleted(it->second);
    }

    virtual std::shared_ptr<Pool> CreatePool(O* objectTemplate, const std::string& limboName)
    {
        Engine::GameObject* limbo = Engine::GameObject::Create(limboName, GetGameObject());
        auto pool = std::make_shared<Pool>(objectTemplate, limbo);
        std::weak_ptr<Pool> weak = pool;
        pool->InstantiateAction = [weak](O* object) { object->SetObjectPool(weak); };
        pool->GetAction = [](O* object) { object->GetGameObject()->SetActive(true); };
        pool->PutAction = [](O* object) { object->GetGameObject()->SetActive(false); };
        return pool;
    }

    std::unordered_map<std::int32_t, std::shared_ptr<Pool>> _pools; // by entity ID
};

} // namespace Korrin::RPG
