#pragma once

#include <cstdint>

namespace Korrin::Core {

// The bounds an editor's range control offers for a MinMaxInt; no effect at run time.
struct MinMaxIntRangeAttribute {
    std::int32_t Min = 0;
    std::int32_t Max = 0;
};

} // namespace Korrin::Core
