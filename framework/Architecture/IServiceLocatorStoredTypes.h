#pragma once

#include <typeindex>
#include <vector>

#include "framework/Architecture/ServiceLocator.h"

namespace Korrin::Architecture {

// An extra type an actor component wants to be found under, with itself cast to that type.
struct StoredType {
    std::type_index type;
    ServiceLocator::Entry entry;

    template <class I, class T>
    static StoredType Of(T* self)
    {
        return StoredType{std::type_index(typeid(I)), ServiceLocator::MakeEntry(static_cast<I*>(self))};
    }
};

class IServiceLocatorStoredTypes {
public:
    virtual ~IServiceLocatorStoredTypes() = default;
    virtual std::vector<StoredType> StoredTypes() = 0;
};

} // namespace Korrin::Architecture
