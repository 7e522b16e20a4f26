/*
 * Maps the sign-in body between the struct and a flat JSON object of six keys. The object carries
 * the device id, which is a credential, so its serialized text should be kept out of logs.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The device sign-in; only the game name and the device id are filled, the rest go out as null.
struct PlayerLogInRequest {
    std::string gameName;
    std::string deviceId;
    std::optional<std::string> facebookId;
    std::optional<std::string> signWithAppleToken;
    std::optional<std::string> googleSignInToken;
    std::optional<std::string> proposedNickname;
};

inline void to_json(nlohmann::ordered_json& j, const PlayerLogInRequest& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "gameName", r.gameName);
    Engine::JsonFields::Put(j, "deviceId", r.deviceId);
    // The four optional fields are put without a check for a value, so the object keeps the same
    // keys and order whichever of them are filled.
    Engine::JsonFields::Put(j, "facebookId", r.facebookId);
    Engine::JsonFields::Put(j, "signWithAppleToken", r.signWithAppleToken);
    Engine::JsonFields::Put(j, "googleSignInToken", r.googleSignInToken);
    Engine::JsonFields::Put(j, "proposedNickname", r.proposedNickname);
}

// Reads back the keys to_json writes; they are looked up by name, so their order in the incoming
// object does not matter.
inline void from_json(const nlohmann::ordered_json& j, PlayerLogInRequest& r)
{
    Engine::JsonFields::RequireObject(j, "PlayerLogInRequest");
    Engine::JsonFields::Get(j, "gameName", r.gameName);
    Engine::JsonFields::Get(j, "deviceId", r.deviceId);
    Engine::JsonFields::Get(j, "facebookId", r.facebookId);
    Engine::JsonFields::Get(j, "signWithAppleToken", r.signWithAppleToken);
    Engine::JsonFields::Get(j, "googleSignInToken", r.googleSignInToken);
    Engine::JsonFields::Get(j, "proposedNickname", r.proposedNickname);
}

} // namespace DragRacing::Services::Online::DTO
