#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

namespace DragRacing::RewardSystems {

// A season's identity and window, as the remote section "Season" carries it (dates as ISO 8601
// text: "Z" or an offset give the UTC moment, neither leaves the time unmarked).
struct SeasonConfigData {
    std::optional<std::string> SeasonId;
    std::int32_t RewardStorageId = 0;
    Engine::DateTime StartUtc;
    Engine::DateTime EndUtc;
};

// Members missing from the text keep their defaults; a member of the wrong form throws.
void from_json(const nlohmann::ordered_json& json, SeasonConfigData& data);
void to_json(nlohmann::ordered_json& json, const SeasonConfigData& data);

} // namespace DragRacing::RewardSystems
