/*
 * Wraps one token string in a JSON object and unwraps it again. It has no refresh token field, so
 * this type alone cannot replace both tokens of a sign-in.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The new access token.
struct RefreshTokenResponse {
    std::string jwtToken;
};

inline void to_json(nlohmann::ordered_json& j, const RefreshTokenResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "jwtToken", r.jwtToken);
}

inline void from_json(const nlohmann::ordered_json& j, RefreshTokenResponse& r)
{
    Engine::JsonFields::RequireObject(j, "RefreshTokenResponse");
    Engine::JsonFields::Get(j, "jwtToken", r.jwtToken);
}

} // namespace DragRacing::Services::Online::DTO
