#pragma once

#include <cstdint>
#include <string>

#include "framework/Architecture/VantorDictionary.h"

namespace Korrin::GameSpeed {

// Modifier id -> the most active modifiers of that id; ids without an entry have no limit.
using ModifierStackLimit = Architecture::VantorDictionary<std::string, std::int32_t>;

} // namespace Korrin::GameSpeed
