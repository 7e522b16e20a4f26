/*
 * Maps another player's profile between the struct and a flat JSON object of five keys. Each key
 * is spelled out once in to_json and once in from_json, so a renamed or added field has to change
 * in both.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// Another player's public profile.
struct PlayerGetOtherUserInfoResponse {
    std::uint64_t id = 0;
    std::string nickname;
    std::uint64_t level = 0;
    std::string avatarData;
    std::optional<std::vector<std::uint8_t>> customData;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerGetOtherUserInfoResponse& r)
{
    // Assigning a fresh object discards whatever j held before; ordered_json then keeps the keys
    // in the order they are put, from id to customData.
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "nickname", r.nickname);
    Engine::JsonFields::Put(j, "level", r.level);
    Engine::JsonFields::Put(j, "avatarData", r.avatarData);
    Engine::JsonFields::Put(j, "customData", r.customData);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerGetOtherUserInfoResponse& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerGetOtherUserInfoResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "nickname", r.nickname);
    Engine::JsonFields::Get(j, "level", r.level);
    Engine::JsonFields::Get(j, "avatarData", r.avatarData);
    Engine::JsonFields::Get(j, "customData", r.customData);
}

} // namespace DragRacing::Services::Online::DTO
