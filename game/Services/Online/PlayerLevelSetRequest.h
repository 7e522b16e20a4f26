/*
 * Turns the level request into a one-key JSON object and back, through the function pair nlohmann
 * looks up in the struct's namespace.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The player's level as the profile shows it.
struct PlayerLevelSetRequest {
    // Signed, the same type OnlineService::PlayerSetLevel takes, so the value needs no conversion
    // on its way here.
    std::int64_t level = 0;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerLevelSetRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "level", r.level);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerLevelSetRequest& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerLevelSetRequest");
    Engine::JsonFields::Get(j, "level", r.level);
}

} // namespace DragRacing::Services::Online::DTO
