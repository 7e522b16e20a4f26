#pragma once

#include <cstdint>

namespace Korrin::RPG {

// A tag's place in the indexed tree: its parent's cache index and the visit numbers of the
// depth-first walk, so subtree membership is two comparisons.
struct TagMeta {
    std::int32_t ParentId = -1;
    std::int32_t Enter = -1;
    std::int32_t Exit = -1;
    std::int16_t Depth = 0;
};

} // namespace Korrin::RPG
