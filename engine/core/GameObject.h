#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Engine {

class Runtime;
class SceneInstance;

// A node of a scene's hierarchy: a name, an active flag, ordered children and components.
class GameObject final : public Object {
public:
    // Creates the object under the parent, or as a root of the scene being built (else the
    // active scene).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Clones the object with its children and the components that can be cloned, under the parent
    // (nullptr: a root of the active scene). Everything cloned wakes once the whole clone exists.
    // The map, when given, is filled with template object -> clone.
    static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr, CloneMap* map = nullptr);
    // Clones the component's object and returns the clone of the component (nothing when it
    // can't be cloned).
    template <class T>
    static T* Instantiate(const T* original, GameObject* parent = nullptr)
    {
        if (!original || !original->GetGameObject()) return nullptr;
        CloneMap map;
        if (!Instantiate(original->GetGameObject(), parent, &map)) return nullptr;
        T* clone = map.Map(const_cast<T*>(original));
        return clone == original ? nullptr : clone;
    }
    ~GameObject() override;

    template <class T, class... A>
    T* AddComponent(A&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::unique_ptr<T>(new T(std::forward<A>(args)...));
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const
    {
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> result;
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) result.push_back(t);
        return result;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> result;
        CollectInChildren(result, includeInactive);
        return result;
    }
    // The same into out (cleared first), reusing its storage: for code that runs every frame.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const
    {
        out.clear();
        CollectInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const
    {
        for (const GameObject* o = this; o; o = o->_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    // Moves under the new parent (nullptr: a root of its scene), at the end of its children.
    void SetParent(GameObject* parent);
    const std::vector<GameObject*>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    GameObject* Child(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A descendant by "name/name/..." path, active or not.
    GameObject* Find(std::string_view path) const;
    // "Root/Child/Leaf", for log messages.
    std::string Path() const;

    int Layer = 0;
    std::string Tag;

    SceneInstance* Scene() const { return _scene; }
    Engine::Transform& Transform() { return _transform; }
    const Engine::Transform& Transform() const { return _transform; }

private:
    friend class Runtime;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (GameObject* child : _children) child->CollectInChildren(out, includeInactive);
    }

    bool _activeSelf = true;
    GameObject* _parent = nullptr;
    std::vector<GameObject*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    SceneInstance* _scene = nullptr;
    Engine::Transform _transform;
};

} // namespace Engine
