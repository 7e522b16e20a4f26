/*
 * Carries the reward id as a JSON object; the two converters stay in the record's namespace
 * because nlohmann::json finds them there by argument-dependent lookup.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// Claims one leaderboard reward by its id.
struct LeaderboardClaimRewardRequest {
    std::uint64_t id = 0;
};

inline void to_json(nlohmann::ordered_json& j, const LeaderboardClaimRewardRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
}

// The key must match the one to_json writes, or the id is lost between them.
inline void from_json(const nlohmann::ordered_json& j, LeaderboardClaimRewardRequest& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardClaimRewardRequest");
    Engine::JsonFields::Get(j, "id", r.id);
}

} // namespace DragRacing::Services::Online::DTO
