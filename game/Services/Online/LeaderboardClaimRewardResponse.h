/*
 * Reads the backend's answer to a reward claim, and can write it back under the same keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// A claimed reward and its payload.
struct LeaderboardClaimRewardResponse {
    std::uint64_t id = 0;
    // Kept as plain text: nothing here looks inside it, so its meaning is left to the caller.
    std::string payload;
};

inline void to_json(nlohmann::ordered_json& j, const LeaderboardClaimRewardResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "payload", r.payload);
}

// The shape is checked before the fields are looked up by key.
inline void from_json(const nlohmann::ordered_json& j, LeaderboardClaimRewardResponse& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardClaimRewardResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "payload", r.payload);
}

} // namespace DragRacing::Services::Online::DTO
