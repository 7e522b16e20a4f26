#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// A type's own name without namespaces or template arguments ("Game" for Korrin::Core::Game),
// for naming objects made on demand and for messages.
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName()
{
    return ShortTypeName(typeid(T));
}

} // namespace Engine
