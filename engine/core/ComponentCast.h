#pragma once

#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

// dynamic_cast<T*> of a component in constant time. Within objects of one most derived type,
// the T part always sits at the same distance from the Component part, so the cast is worked
// out once per (component type, T) by dynamic_cast and remembered; later casts are a table
// read and an addition, never a walk of the class graph with its type-name comparisons.
template <class T>
T* ComponentCast(const Component* component)
{
    using Target = std::remove_const_t<T>;
    if (!component) return nullptr;
    auto* from = const_cast<Component*>(component);
    if constexpr (std::is_same_v<Target, Component>) {
        return from;
    } else {
        constexpr std::ptrdiff_t Unknown = std::numeric_limits<std::ptrdiff_t>::min();
        constexpr std::ptrdiff_t NotA = Unknown + 1;
        // Per thread: each grows only when a new component type is first seen.
        thread_local std::vector<std::ptrdiff_t> offsets;
        const auto key = static_cast<std::size_t>(component->TypeKey());
        if (key >= offsets.size()) offsets.resize(key + 1, Unknown);
        std::ptrdiff_t& offset = offsets[key];
        auto* base = reinterpret_cast<char*>(from);
        if (offset == Unknown) {
            Target* cast = dynamic_cast<Target*>(from);
            offset = cast ? reinterpret_cast<char*>(cast) - base : NotA;
            return cast;
        }
        if (offset == NotA) return nullptr;
        return reinterpret_cast<Target*>(base + offset);
    }
}

} // namespace Engine
