/*
 * A view's visibility, with a transitional state before each settled one.
 */
#pragma once

#include <cstdint>

namespace Korrin::Architecture::MVP {

enum class ShowState : std::int32_t { Hidden = 0, Showing = 1, Showed = 2, Hidding = 3 };

} // namespace Korrin::Architecture::MVP
