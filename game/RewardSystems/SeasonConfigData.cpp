/*
 * Converts a season's configuration between JSON and its struct. Reading fills the object it is
 * given field by field, with the values already there as fallbacks. The text is checked as it
 * goes, so a throw can leave earlier fields updated.
 */
#include "game/RewardSystems/SeasonConfigData.h"

#include <limits>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonParseError.h"

namespace DragRacing::RewardSystems {

namespace {

Engine::DateTime ReadDate(const nlohmann::ordered_json& json, const char* name, Engine::DateTime fallback)
{
    auto found = json.find(name);
    // An explicit null counts as absent, but a number or malformed text throws rather than falling
    // back.
    if (found == json.end() || found->is_null()) return fallback;
    if (!found->is_string()) throw Engine::JsonParseError(std::string("'") + name + "': expected a date text");
    auto parsed = Engine::DateTime::ParseIso8601(found->get<std::string>());
    if (!parsed) throw Engine::JsonParseError(std::string("'") + name + "': not an ISO 8601 date");
    return *parsed;
}

} // namespace

void from_json(const nlohmann::ordered_json& json, SeasonConfigData& data)
{
    Engine::JsonFields::RequireObject(json, "SeasonConfigData");
    Engine::JsonFields::Get(json, "SeasonId", data.SeasonId);
    // Read at 64 bits so that the range test sees the full number: 2147483648 is refused instead
    // of wrapping to a negative id.
    std::int64_t storage = data.RewardStorageId;
    Engine::JsonFields::Get(json, "RewardStorageId", storage);
    if (storage < std::numeric_limits<std::int32_t>::min() || storage > std::numeric_limits<std::int32_t>::max())
        throw Engine::JsonParseError("'RewardStorageId': out of range");
    data.RewardStorageId = static_cast<std::int32_t>(storage);
    data.StartUtc = ReadDate(json, "StartUtc", data.StartUtc);
    data.EndUtc = ReadDate(json, "EndUtc", data.EndUtc);
}

void to_json(nlohmann::ordered_json& json, const SeasonConfigData& data)
{
    json = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(json, "SeasonId", data.SeasonId);
    Engine::JsonFields::Put(json, "RewardStorageId", static_cast<std::int64_t>(data.RewardStorageId));
    // Written as ISO 8601 text because that is the form ReadDate accepts.
    json["StartUtc"] = data.StartUtc.ToIso8601();
    json["EndUtc"] = data.EndUtc.ToIso8601();
}

} // namespace DragRacing::RewardSystems
