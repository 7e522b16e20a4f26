/*
 * Lets a caller read a 64-bit id without knowing the concrete class.
 */
#pragma once

#include <cstdint>

namespace Korrin::Core {

class IActorRuntimeIDProvider {
public:
    virtual ~IActorRuntimeIDProvider() = default;
    virtual std::uint64_t RuntimeID() const = 0;
};

} // namespace Korrin::Core
