/*
 * Describes one reward with its rank and claim state; LeaderboardGetRewards returns a list of
 * these, and LeaderboardClaimReward takes a reward id.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// A reward a leaderboard gave the player.
struct LeaderboardGetRewardsResponse {
    std::uint64_t id = 0;
    std::uint64_t playerId = 0;
    // Three separate ids sit side by side here: the reward's own, the player's and the
    // leaderboard's.
    std::uint64_t leaderboardId = 0;
    std::uint64_t rank = 0;
    Engine::DateTime rewardedAt;
    bool claimed = false;
    // Optional, unlike rewardedAt, because an unclaimed reward has no claim time. Nothing here
    // ties it to the claimed flag, so the two are read and written independently.
    std::optional<Engine::DateTime> claimedAt;
};

inline void to_json(nlohmann::ordered_json& j, const LeaderboardGetRewardsResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "playerId", r.playerId);
    Engine::JsonFields::Put(j, "leaderboardId", r.leaderboardId);
    Engine::JsonFields::Put(j, "rank", r.rank);
    Engine::JsonFields::Put(j, "rewardedAt", r.rewardedAt);
    Engine::JsonFields::Put(j, "claimed", r.claimed);
    Engine::JsonFields::Put(j, "claimedAt", r.claimedAt);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardGetRewardsResponse& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardGetRewardsResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "playerId", r.playerId);
    Engine::JsonFields::Get(j, "leaderboardId", r.leaderboardId);
    Engine::JsonFields::Get(j, "rank", r.rank);
    Engine::JsonFields::Get(j, "rewardedAt", r.rewardedAt);
    Engine::JsonFields::Get(j, "claimed", r.claimed);
    Engine::JsonFields::Get(j, "claimedAt", r.claimedAt);
}

} // namespace DragRacing::Services::Online::DTO
