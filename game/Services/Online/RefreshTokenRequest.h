/*
 * Pairs two tokens in one JSON object and converts it both ways; the tokens are handled as plain
 * strings, with no decoding or expiry check here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// Buys a new access token with the refresh token.
struct RefreshTokenRequest {
    // The key is spelled jwtTokenOld, unlike the jwtToken of the responses, so the two are not
    // interchangeable.
    std::string jwtTokenOld;
    std::string refreshToken;
};

inline void to_json(nlohmann::ordered_json& j, const RefreshTokenRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "jwtTokenOld", r.jwtTokenOld);
    Engine::JsonFields::Put(j, "refreshToken", r.refreshToken);
}

inline void from_json(const nlohmann::ordered_json& j, RefreshTokenRequest& r)
{
    Engine::JsonFields::RequireObject(j, "RefreshTokenRequest");
    Engine::JsonFields::Get(j, "jwtTokenOld", r.jwtTokenOld);
    Engine::JsonFields::Get(j, "refreshToken", r.refreshToken);
}

} // namespace DragRacing::Services::Online::DTO
