/*
 * Maps a yes-or-no outcome and its explanation to JSON and back. The two fields are converted
 * independently: nothing here ties an empty errorText to success or a filled one to failure.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// Whether the nickname was taken, and why not.
struct PlayerNicknameSetResponse {
    // Starts as false, so a default-constructed response does not count as a success.
    bool successful = false;
    std::string errorText;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerNicknameSetResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "successful", r.successful);
    Engine::JsonFields::Put(j, "errorText", r.errorText);
}

inline void from_json(const nlohmann::ordered_json& j, PlayerNicknameSetResponse& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerNicknameSetResponse");
    Engine::JsonFields::Get(j, "successful", r.successful);
    Engine::JsonFields::Get(j, "errorText", r.errorText);
}

} // namespace DragRacing::Services::Online::DTO
