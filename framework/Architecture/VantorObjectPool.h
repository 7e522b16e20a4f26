#pragma once

#include <algorithm>
#include <deque>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korrin::Architecture {

// Reusable scene objects cloned from one template, waiting first-in-first-out under a hidden
// parent (the limbo). Hooks run when an object is made, handed out and returned.
template <class T>
class VantorObjectPool {
public:
    using Action = std::function<void(T*)>;

    VantorObjectPool(T* objectTemplate, Engine::GameObject* limbo) : _template(objectTemplate), _limbo(limbo) {}

    Engine::GameObject* Limbo() const { return _limbo.Get(); }
    void SetLimbo(Engine::GameObject* limbo) { _limbo = limbo; }
    T* Template() const { return _template.Get(); }
    void SetTemplate(T* objectTemplate) { _template = objectTemplate; }

    Action InstantiateAction;
    Action PutAction;
    Action GetAction;
    bool IsActive = true;

    void Activate() { IsActive = true; }
    void Deactivate() { IsActive = false; }

    void Preinstantiate(int count)
    {
        if (!IsActive) return;
        for (int i = 0; i < count; ++i)
            if (T* made = Make(_limbo.Get())) Put(made);
    }

    // The oldest waiting object moved under the parent, or a new one made there; nothing when
    // inactive.
    T* Get(Engine::GameObject* parent)
    {
        if (!IsActive) return nullptr;
        T* item = nullptr;
        while (!item && !_pool.empty()) {
            item = _pool.front().Get(); // one destroyed while waiting is skipped
            _pool.pop_front();
        }
        if (item)
            item->GetGameObject()->SetParent(parent);
        else
            item = Make(parent);
        if (item && GetAction) GetAction(item);
        return item;
    }

    // Returns an object to the queue; ignored when inactive or already waiting.
    void Put(T* item)
    {
        if (!IsActive || !item) return;
        if (std::any_of(_pool.begin(), _pool.end(), [item](const Engine::Ref<T>& waiting) { return waiting.Get() == item; }))
            return;
        if (PutAction) PutAction(item);
        item->GetGameObject()->SetParent(_limbo.Get());
        _pool.emplace_back(item);
    }

    size_t Count() const { return _pool.size(); }

private:
    T* Make(Engine::GameObject* parent)
    {
        T* item = Engine::GameObject::Instantiate(_template.Get(), parent);
        if (item && InstantiateAction) InstantiateAction(item);
        return item;
    }

    Engine::Ref<T> _template;
    Engine::Ref<Engine::GameObject> _limbo;
    std::deque<Engine::Ref<T>> _pool;
};

} // namespace Korrin::Architecture
