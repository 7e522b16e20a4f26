/*
 * Converts one linked-service entry to a JSON object with two text fields and back, through the
 * to_json and from_json pair that nlohmann picks by the struct's namespace.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// One service the account is linked to.
struct PlayerLoginInfo {
    std::string serviceName;
    std::string userId;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerLoginInfo& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "serviceName", r.serviceName);
    Engine::JsonFields::Put(j, "userId", r.userId);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerLoginInfo& r)
{
    // The shape check comes before the lookups by key, which make sense only on an object.
    Engine::JsonFields::RequireObject(j, "PlayerLoginInfo");
    Engine::JsonFields::Get(j, "serviceName", r.serviceName);
    Engine::JsonFields::Get(j, "userId", r.userId);
}

} // namespace DragRacing::Services::Online::DTO
