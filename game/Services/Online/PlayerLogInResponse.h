/*
 * Turns the sign-in reply into a JSON object and back. nlohmann finds the two free functions by
 * argument-dependent lookup, so they must stay in the struct's namespace. Both sides name the keys
 * by hand: a key changed in one only breaks the round trip.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The signed-in player and the two tokens.
struct PlayerLogInResponse {
    std::uint64_t id = 0;
    std::string nickname;
    std::string jwtToken;
    std::string refreshToken;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerLogInResponse& r)
{
    // Assigning a new object drops whatever j held before, so no stale key survives.
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "id", r.id);
    Engine::JsonFields::Put(j, "nickname", r.nickname);
    Engine::JsonFields::Put(j, "jwtToken", r.jwtToken);
    Engine::JsonFields::Put(j, "refreshToken", r.refreshToken);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerLogInResponse& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerLogInResponse");
    Engine::JsonFields::Get(j, "id", r.id);
    Engine::JsonFields::Get(j, "nickname", r.nickname);
    Engine::JsonFields::Get(j, "jwtToken", r.jwtToken);
    Engine::JsonFields::Get(j, "refreshToken", r.refreshToken);
}

} // namespace DragRacing::Services::Online::DTO
