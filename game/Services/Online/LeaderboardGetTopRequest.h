/*
 * Carries the choices for a top list as the JSON body of a request; the leaderboard's name isn't
 * among them, because it goes into the request path.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// Asks for the top rows, optionally with the player and the given friends.
struct LeaderboardGetTopRequest {
    std::int64_t count = 0;
    bool includeSelf = false;
    // No value and an empty list are two different states, and both are handed to the JSON helper
    // as they are.
    std::optional<std::vector<std::uint64_t>> includeFriends;
};

inline void to_json(nlohmann::ordered_json& j, const LeaderboardGetTopRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "count", r.count);
    Engine::JsonFields::Put(j, "includeSelf", r.includeSelf);
    Engine::JsonFields::Put(j, "includeFriends", r.includeFriends);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardGetTopRequest& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardGetTopRequest");
    Engine::JsonFields::Get(j, "count", r.count);
    Engine::JsonFields::Get(j, "includeSelf", r.includeSelf);
    Engine::JsonFields::Get(j, "includeFriends", r.includeFriends);
}

} // namespace DragRacing::Services::Online::DTO
