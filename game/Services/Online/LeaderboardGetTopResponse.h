/*
 * Models a top list as three nested levels: the leaderboard, its score rows, and the player inside
 * each row. Each level has its own pair of converters, and the outer ones call the inner ones, so
 * one read or write of the response covers the whole tree.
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

// A leaderboard's description (declared again, not inherited) and its rows.
struct LeaderboardGetTopResponse {
    struct Player {
        std::uint64_t id = 0;
        std::string nickname;
        std::uint64_t level = 0;
        std::string avatarData;

        // Compares member by member; the row's own comparison relies on this one for its player.
        bool operator==(const Player&) const = default;
    };

    struct LeaderboardScore {
        std::uint64_t rank = 0;
        // Stands beside player.id as a field of its own; nothing here checks that the two agree.
        std::uint64_t playerId = 0;
        Player player;
        std::uint64_t bestScore = 0;
        // Optional bytes: a row without data differs from a row with zero bytes, also when two
        // rows are compared.
        std::optional<std::vector<std::uint8_t>> data;

        bool operator==(const LeaderboardScore&) const = default;
    };

    std::uint64_t id = 0;
    std::string name;
    bool lowestIsBest = false;
    std::optional<Engine::TimeSpan> resetInterval;
    std::optional<Engine::DateTime> nextReset;
    std::optional<std::uint64_t> nextResetRemainingSeconds;
    std::vector<LeaderboardScore> leaderboardScores;
};

// The inner converters are declared before the outer ones, because the assignments of a player and
// of a row list below must find them.
inline void to_json(nlohmann::ordered_json& j, const LeaderboardGetTopResponse::Player& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "nickname", r.nickname);
    Engine::JsonFields::Put(j, "level", r.level);
    Engine::JsonFields::Put(j, "avatarData", r.avatarData);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardGetTopResponse::Player& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardGetTopResponse.Player");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "nickname", r.nickname);
    Engine::JsonFields::Get(j, "level", r.level);
    Engine::JsonFields::Get(j, "avatarData", r.avatarData);
}

inline void to_json(nlohmann::ordered_json& j, const LeaderboardGetTopResponse::LeaderboardScore& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "rank", r.rank);
    Engine::JsonFields::Put(j, "playerId", r.playerId);
    // Plain assignment runs the player's converter and stores its object under the key.
    j["player"] = r.player;
    Engine::JsonFields::Put(j, "bestScore", r.bestScore);
    Engine::JsonFields::Put(j, "data", r.data);
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardGetTopResponse::LeaderboardScore& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardGetTopResponse.LeaderboardScore");
    Engine::JsonFields::Get(j, "rank", r.rank);
    Engine::JsonFields::Get(j, "playerId", r.playerId);
    // The nested player goes through its own reader. An exception from there isn't caught here, so
    // it ends the read of the whole response.
    Engine::JsonFields::GetRecord(j, "player", r.player);
    Engine::JsonFields::Get(j, "bestScore", r.bestScore);
    Engine::JsonFields::Get(j, "data", r.data);
}

inline void to_json(nlohmann::ordered_json& j, const LeaderboardGetTopResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "name", r.name);
    Engine::JsonFields::Put(j, "lowestIsBest", r.lowestIsBest);
    Engine::JsonFields::Put(j, "resetInterval", r.resetInterval);
    Engine::JsonFields::Put(j, "nextReset", r.nextReset);
    Engine::JsonFields::Put(j, "nextResetRemainingSeconds", r.nextResetRemainingSeconds);
    // Each row becomes one object, in list order: two rows give an array of two, and no rows give
    // an empty array instead of null.
    j["leaderboardScores"] = r.leaderboardScores;
}

inline void from_json(const nlohmann::ordered_json& j, LeaderboardGetTopResponse& r)
{
    Engine::JsonFields::RequireObject(j, "LeaderboardGetTopResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "name", r.name);
    Engine::JsonFields::Get(j, "lowestIsBest", r.lowestIsBest);
    Engine::JsonFields::Get(j, "resetInterval", r.resetInterval);
    Engine::JsonFields::Get(j, "nextReset", r.nextReset);
    Engine::JsonFields::Get(j, "nextResetRemainingSeconds", r.nextResetRemainingSeconds);
    Engine::JsonFields::Get(j, "leaderboardScores", r.leaderboardScores);
}

} // namespace DragRacing::Services::Online::DTO
