/*
 * Converts the redeem look-up's reply to JSON and back, leaving the payload as plain text. Reading
 * a code's content therefore takes two parses: this one for the reply, then
 * RedeemCodePayload::Parse for the text inside it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// A redeem code's payload (JSON text) when the code is valid.
struct RedeemCodeGetResponse {
    // RedeemCodeService::Lookup tests this before it touches payload.
    bool success = false;
    std::string errorText;
    std::string payload;
};

inline void to_json(nlohmann::ordered_json& j, const RedeemCodeGetResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "success", r.success);
    Engine::JsonFields::Put(j, "errorText", r.errorText);
    Engine::JsonFields::Put(j, "payload", r.payload);
}

inline void from_json(const nlohmann::ordered_json& j, RedeemCodeGetResponse& r)
{
    Engine::JsonFields::RequireObject(j, "RedeemCodeGetResponse");
    Engine::JsonFields::Get(j, "success", r.success);
    Engine::JsonFields::Get(j, "errorText", r.errorText);
    Engine::JsonFields::Get(j, "payload", r.payload);
}

} // namespace DragRacing::Services::Online::DTO
