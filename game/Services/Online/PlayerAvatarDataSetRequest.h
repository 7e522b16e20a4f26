/*
 * Turns the avatar request into a JSON object with one text field and back. nlohmann finds the
 * to_json and from_json pair by argument-dependent lookup, so both must stay in the struct's own
 * namespace.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The avatar in its text form.
struct PlayerAvatarDataSetRequest {
    std::string avatarData;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerAvatarDataSetRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "avatarData", r.avatarData);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerAvatarDataSetRequest& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerAvatarDataSetRequest");
    Engine::JsonFields::Get(j, "avatarData", r.avatarData);
}

} // namespace DragRacing::Services::Online::DTO
