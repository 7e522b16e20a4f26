#include "framework/Core/MinMaxInt.h"

#include <limits>

#include "engine/core/Runtime.h"

namespace Korrin::Core {

std::int32_t MinMaxInt::GetRandomInRange() const
{
    // Max itself can come out; at the top of the int range Max + 1 would wrap, so stop below it.
    std::int32_t upper = Max == std::numeric_limits<std::int32_t>::max() ? Max : Max + 1;
    return Engine::Runtime::Current().SharedRandom().Range(Min, upper);
}

} // namespace Korrin::Core
