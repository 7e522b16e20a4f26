/*
 * Maps the local player's profile between the struct and JSON: four plain fields and a nested list
 * of login entries, whose own conversion comes from PlayerLoginInfo. Both directions must use the
 * same key names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"
#include "game/Services/Online/PlayerLoginInfo.h"

namespace DragRacing::Services::Online::DTO {

// The local player's profile as the backend keeps it.
struct PlayerGetUserInfoResponse {
    std::uint64_t id = 0;
    std::string nickname;
    std::uint64_t level = 0;
    std::string avatarData;
    std::vector<PlayerLoginInfo> loginInfos;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerGetUserInfoResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "nickname", r.nickname);
    Engine::JsonFields::Put(j, "level", r.level);
    Engine::JsonFields::Put(j, "avatarData", r.avatarData);
    // Assigned directly, so nlohmann builds the array by converting the elements one at a time;
    // two logins give an array of two, and an empty vector gives [] rather than null.
    j["loginInfos"] = r.loginInfos;
}

inline void from_json(const nlohmann::ordered_json& j, PlayerGetUserInfoResponse& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerGetUserInfoResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "nickname", r.nickname);
    Engine::JsonFields::Get(j, "level", r.level);
    Engine::JsonFields::Get(j, "avatarData", r.avatarData);
    Engine::JsonFields::Get(j, "loginInfos", r.loginInfos);
}

} // namespace DragRacing::Services::Online::DTO
