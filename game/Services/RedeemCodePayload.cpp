/*
 * Builds a redeem code's content from JSON text. Parse reads the text into a JSON tree, then get
 * calls the payload's from_json on a default-constructed payload, so absent lists stay empty.
 * Syntax errors and shape errors both leave as exceptions.
 */
#include "game/Services/RedeemCodePayload.h"

#include "engine/json/JsonFields.h"

namespace DragRacing::Services {

using Engine::JsonFields;

void from_json(const nlohmann::ordered_json& j, RedeemCodePayloadItem& item)
{
    JsonFields::RequireObject(j, "RedeemCodePayloadItem");
    JsonFields::Get(j, "ItemID", item.ItemID);
    JsonFields::Get(j, "Count", item.Count);
}

void from_json(const nlohmann::ordered_json& j, RedeemCodePayload& payload)
{
    JsonFields::RequireObject(j, "RedeemCodePayload");
    JsonFields::Get(j, "Items", payload.Items);
    auto packs = j.find("Packs");
    // An explicit null is treated like a missing key.
    if (packs == j.end() || packs->is_null()) return;
    if (!packs->is_array()) throw Engine::JsonParseError("'Packs': expected an array");
    // Replaces earlier ids instead of appending when the target is reused.
    payload.Packs.clear();
    for (const auto& id : *packs) payload.Packs.push_back(JsonFields::ToInt32(id, "Packs"));
}

RedeemCodePayload RedeemCodePayload::Parse(const std::string& text)
{
    // The parser's own message may quote the text; the caller only needs to know it failed.
    auto json = nlohmann::ordered_json::parse(text);
    return json.get<RedeemCodePayload>();
}

} // namespace DragRacing::Services
