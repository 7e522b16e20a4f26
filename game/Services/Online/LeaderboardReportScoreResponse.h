/*
 * Reads the backend's answer to a score report, and can write it back under the same keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// Where a reported score landed.
struct LeaderboardReportScoreResponse {
    // Reading into a new record starts from these defaults, so a field the reader leaves alone
    // stays 0 or false.
    std::uint64_t currentRank = 0;
    bool isNewPersonalBest = false;
};

inline void to_json(nlohmann::ordered_json& j, const LeaderboardReportScoreResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "currentRank", r.currentRank);
    Engine::JsonFields::Put(j, "isNewPersonalBest", r.isNewPersonalBest);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardReportScoreResponse& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardReportScoreResponse");
    Engine::JsonFields::Get(j, "currentRank", r.currentRank);
    Engine::JsonFields::Get(j, "isNewPersonalBest", r.isNewPersonalBest);
}

} // namespace DragRacing::Services::Online::DTO
