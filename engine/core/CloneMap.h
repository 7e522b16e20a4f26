#pragma once

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

// Template object -> its clone, for one GameObject::Instantiate. References to objects outside
// the template map to themselves.
class CloneMap final {
public:
    void Add(const Object* original, Object* clone) { _map[original] = clone; }

    template <class T>
    T* Map(T* original) const
    {
        auto it = _map.find(original);
        if (it == _map.end()) return original;
        return dynamic_cast<T*>(it->second);
    }
    template <class T>
    Ref<T> Map(const Ref<T>& original) const
    {
        return Ref<T>(Map(original.Get()));
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

} // namespace Engine
