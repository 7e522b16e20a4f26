/*
 * Converts the metadata record to and from JSON under fixed field names. Counters are widened to
 * 64 bits for writing and pass through a range check on reading, so a bad number ends in an
 * exception instead of a wrong value.
 */
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"

#include <limits>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::MobileGameServices {

namespace {

std::int32_t GetInt32(const nlohmann::ordered_json& j, const char* name, std::int32_t fallback)
{
    // Read as 64 bits so that a number too large for the field is still seen whole: 3000000000
    // throws here, where a direct narrowing would turn it into another number.
    std::int64_t value = fallback;
    Engine::JsonFields::Get(j, name, value);
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw Engine::JsonParseError(std::string("'") + name + "': out of range");
    return static_cast<std::int32_t>(value);
}

} // namespace

void to_json(nlohmann::ordered_json& j, const CloudSaveMetaData& record)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "Saved", record.Saved);
    Engine::JsonFields::Put(j, "SnapshotId", record.SnapshotId);
    Engine::JsonFields::Put(j, "Wins", static_cast<std::int64_t>(record.Wins));
    Engine::JsonFields::Put(j, "Coins", static_cast<std::int64_t>(record.Coins));
    Engine::JsonFields::Put(j, "Gems", static_cast<std::int64_t>(record.Gems));
    Engine::JsonFields::Put(j, "SaveVersion", static_cast<std::int64_t>(record.SaveVersion));
}

void from_json(const nlohmann::ordered_json& j, CloudSaveMetaData& record)
{
    // A throw further down leaves the record partly filled, so a caller should discard it after a
    // failure.
    Engine::JsonFields::RequireObject(j, "CloudSaveMetaData");
    Engine::JsonFields::Get(j, "Saved", record.Saved);
    Engine::JsonFields::Get(j, "SnapshotId", record.SnapshotId);
    record.Wins = GetInt32(j, "Wins", 0);
    record.Coins = GetInt32(j, "Coins", 0);
    record.Gems = GetInt32(j, "Gems", 0);
    record.SaveVersion = GetInt32(j, "SaveVersion", 0);
}

} // namespace DragRacing::Services::MobileGameServices
