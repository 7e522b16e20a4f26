/*
 * Carries a single text value between JSON and the struct; the value is wrapped in an object under
 * a key, so a bare JSON string is not the expected form.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The player's nickname.
struct PlayerNicknameGetResponse {
    std::string nickname;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerNicknameGetResponse& r)
{
    // Starts from an empty object, whatever j contained.
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "nickname", r.nickname);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerNicknameGetResponse& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerNicknameGetResponse");
    Engine::JsonFields::Get(j, "nickname", r.nickname);
}

} // namespace DragRacing::Services::Online::DTO
