/*
 * Turns the custom-data request into a one-key JSON object and back, through the function pair
 * nlohmann looks up in the struct's namespace.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The profile's custom-data blob.
struct PlayerCustomDataSetRequest {
    std::optional<std::vector<std::uint8_t>> customData;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerCustomDataSetRequest& r)
{
    j = nlohmann::ordered_json::object();
    // The optional is passed whole, so the helper sees an absent blob as distinct from an empty
    // one.
    Engine::JsonFields::Put(j, "customData", r.customData);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerCustomDataSetRequest& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerCustomDataSetRequest");
    Engine::JsonFields::Get(j, "customData", r.customData);
}

} // namespace DragRacing::Services::Online::DTO
