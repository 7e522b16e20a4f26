/*
 * Holds one text field and its JSON conversions in both directions; neither of them checks the
 * nickname's length or characters, so the text passes through as given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The nickname the player asks for.
struct PlayerNicknameSetRequest {
    std::string nickname;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerNicknameSetRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "nickname", r.nickname);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerNicknameSetRequest& r)
{
    // The type name is passed along to identify which structure was expected.
    Engine::JsonFields::RequireObject(j, "PlayerNicknameSetRequest");
    Engine::JsonFields::Get(j, "nickname", r.nickname);
}

} // namespace DragRacing::Services::Online::DTO
