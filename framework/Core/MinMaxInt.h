#pragma once

#include <cstdint>

namespace Korrin::Core {

// An inclusive integer range set in content or a scene; draws come from the engine's shared
// generator, so a caller that seeds it first gets repeatable values.
struct MinMaxInt {
    std::int32_t Min = 0;
    std::int32_t Max = 0;

    std::int32_t GetRandomInRange() const;
};

} // namespace Korrin::Core
