/*
 * Describes one leaderboard and its reset times, as a single reply or as one element of the list
 * that LeaderboardGetAllInfo returns.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// A leaderboard and when it next ends or resets.
struct LeaderboardGetInfoResponse {
    std::uint64_t id = 0;
    std::string name;
    bool lowestIsBest = false;
    // The three reset values are optional, so a missing one can be told apart from a zero interval
    // or zero seconds left.
    std::optional<Engine::TimeSpan> resetInterval;
    std::optional<Engine::DateTime> nextReset;
    // A count of seconds can be used without comparing nextReset with the device's clock.
    std::optional<std::uint64_t> nextResetRemainingSeconds;
};

// The object keeps the order of these calls, since ordered_json doesn't sort its keys.
inline void to_json(nlohmann::ordered_json& j, const LeaderboardGetInfoResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "name", r.name);
    Engine::JsonFields::Put(j, "lowestIsBest", r.lowestIsBest);
    Engine::JsonFields::Put(j, "resetInterval", r.resetInterval);
    Engine::JsonFields::Put(j, "nextReset", r.nextReset);
    Engine::JsonFields::Put(j, "nextResetRemainingSeconds", r.nextResetRemainingSeconds);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardGetInfoResponse& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardGetInfoResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "name", r.name);
    Engine::JsonFields::Get(j, "lowestIsBest", r.lowestIsBest);
    Engine::JsonFields::Get(j, "resetInterval", r.resetInterval);
    Engine::JsonFields::Get(j, "nextReset", r.nextReset);
    Engine::JsonFields::Get(j, "nextResetRemainingSeconds", r.nextResetRemainingSeconds);
}

} // namespace DragRacing::Services::Online::DTO
