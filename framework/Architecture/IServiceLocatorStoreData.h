#pragma once

#include <string>

#include "framework/Architecture/ServiceLocatorScope.h"

namespace Korrin::Architecture {

// Says where an object registers itself (self-registering presenters).
class IServiceLocatorStoreData {
public:
    virtual ~IServiceLocatorStoreData() = default;
    virtual std::string ServiceLocatorID() const = 0;
    virtual ServiceLocatorScope Scope() const = 0;
};

} // namespace Korrin::Architecture
