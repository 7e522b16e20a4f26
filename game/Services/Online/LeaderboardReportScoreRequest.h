/*
 * Carries one score and two optional byte records as the JSON body of a score report; the
 * leaderboard is named in the request path.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// A score with the car record and the race-result record it was made with.
struct LeaderboardReportScoreRequest {
    std::uint64_t score = 0;
    // Both byte records are independent of each other, and for each one no value differs from an
    // empty list.
    std::optional<std::vector<std::uint8_t>> data;
    std::optional<std::vector<std::uint8_t>> sData;
};

inline void to_json(nlohmann::ordered_json& j, const LeaderboardReportScoreRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "score", r.score);
    Engine::JsonFields::Put(j, "data", r.data);
    Engine::JsonFields::Put(j, "sData", r.sData);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardReportScoreRequest& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardReportScoreRequest");
    Engine::JsonFields::Get(j, "score", r.score);
    Engine::JsonFields::Get(j, "data", r.data);
    Engine::JsonFields::Get(j, "sData", r.sData);
}

} // namespace DragRacing::Services::Online::DTO
