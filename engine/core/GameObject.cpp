/*
 * Builds and edits a tree of named nodes whose active state depends on their ancestors. Runtime
 * takes ownership of new objects, keeps the root lists and is told about components and activation
 * changes, while parent and child links here are plain pointers. Edits that can alter the
 * effective active state measure it before and after, and notify Runtime just when it differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)), _transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent)
{
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    // The raw pointer is taken first because the move empties the unique_ptr.
    Runtime::Current().Adopt(std::move(object), parent);
    return raw;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent, CloneMap* map)
{
    if (!original) return nullptr;
    CloneMap local;
    return Runtime::Current().Instantiate(original, parent, map ? *map : local);
}

void GameObject::Attach(std::unique_ptr<Component> component)
{
    Component* raw = component.get();
    // The owner and name are set and the component is stored before Register, so Runtime receives
    // one that is already attached.
    raw->_gameObject = this;
    raw->SetName(Name());
    _components.push_back(std::move(component));
    Runtime::Current().Register(raw);
}

bool GameObject::ActiveInHierarchy() const
{
    for (const GameObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active)
{
    if (_activeSelf == active) return;
    bool before = ActiveInHierarchy();
    _activeSelf = active;
    bool after = ActiveInHierarchy();
    // Under an inactive parent the flag changes but the effective state stays false, so Runtime
    // isn't called.
    if (before != after) Runtime::Current().Activate(this, after);
}

void GameObject::SetParent(GameObject* parent)
{
    if (parent == _parent) return;
    for (GameObject* p = parent; p; p = p->_parent)
        if (p == this) return; // would make a cycle
    bool before = ActiveInHierarchy();
    auto& runtime = Runtime::Current();
    // Must run while _parent still names the old parent, since that decides which list holds this
    // object.
    if (_parent)
        std::erase(_parent->_children, this);
    else
        runtime.RemoveRoot(this);
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
        // Descendants follow the parent's scene.
        std::vector<GameObject*> stack{this};
        // Walks the subtree with an explicit stack instead of recursion, this object included.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->_scene = parent->_scene;
            for (GameObject* c : o->_children) stack.push_back(c);
        }
    } else {
        runtime.AddRoot(this, _scene);
    }
    bool after = ActiveInHierarchy();
    if (before != after) runtime.Activate(this, after);
}

int GameObject::SiblingIndex() const
{
    const auto& siblings = _parent ? _parent->_children : (_scene ? _scene->_roots : std::vector<GameObject*>{});
    auto it = std::find(siblings.begin(), siblings.end(), this);
    // An object found in no list reports 0, the same as a first sibling.
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index)
{
    auto* siblings = _parent ? &_parent->_children : (_scene ? &_scene->_roots : nullptr);
    if (!siblings) return;
    std::erase(*siblings, this);
    // Clamped after the erase, so the size counts just the other siblings: among three, index 5
    // becomes 2, which is last.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, this);
}

GameObject* GameObject::Find(std::string_view path) const
{
    const GameObject* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child with a matching name wins; a later namesake isn't tried if the rest of
        // the path fails.
        for (GameObject* c : current->_children)
            if (c->Name() == name) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path skips the loop and yields this object.
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const
{
    std::string path = Name();
    for (const GameObject* o = _parent; o; o = o->_parent) path = o->Name() + "/" + path;
    return path;
}

} // namespace Engine
