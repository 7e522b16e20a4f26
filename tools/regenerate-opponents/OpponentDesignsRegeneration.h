#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "game/Database/ZorvaneDatabase.h"

namespace Tools {

// Gives every "OpponentDesigns" entry of a race content file a new random design, repeatably
// from the seed, and writes the designs back into the JSON in place. Needs a running engine
// runtime (the visualizer builds on it). The number of entries updated.
class OpponentDesignsRegeneration final {
public:
    static int Run(nlohmann::ordered_json& races, const DragRacing::ZorvaneDatabase& cars, std::int32_t seed, bool randomizeSuspensionHeight);
};

} // namespace Tools
