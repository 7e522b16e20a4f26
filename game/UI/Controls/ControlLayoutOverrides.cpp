/*
 * Turns the player's layout changes into JSON text and back. Reading is lenient: a missing field
 * or one of the wrong type keeps its default, and only text that is not a JSON object is rejected
 * as a whole.
 */
#include "game/UI/Controls/ControlLayoutOverrides.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace DragRacing::UI {

namespace {

float Number(const nlohmann::json& object, const char* key, float fallback)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    // A number can fit a double and still be too large for a float, such as 1e39; the finite check
    // keeps such a value out of the layout.
    const float value = it->get<float>();
    return std::isfinite(value) ? value : fallback;
}

bool Flag(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

bool ControlLayoutOverrides::TryGet(const std::string& id, Entry& entry) const
{
    for (const auto& e : entries)
        if (e.id == id) {
            entry = e;
            return true;
        }
    // Reset on failure, so a caller that reuses one entry in a loop does not see the previous
    // control's values.
    entry = {};
    return false;
}

std::string ControlLayoutOverrides::ToJson() const
{
    // The ordered type keeps the keys in the order they are added here; plain nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json json;
    json["profileId"] = profileId;
    json["profileVersion"] = profileVersion;
    json["entries"] = nlohmann::ordered_json::array();
    for (const auto& e : entries) {
        nlohmann::ordered_json entry;
        entry["id"] = e.id;
        entry["hasPosition"] = e.hasPosition;
        entry["normalizedPosition"] = {{"x", e.normalizedPosition.x}, {"y", e.normalizedPosition.y}};
        entry["hasScale"] = e.hasScale;
        entry["scale"] = e.scale;
        json["entries"].push_back(std::move(entry));
    }
    return json.dump();
}

std::optional<ControlLayoutOverrides> ControlLayoutOverrides::FromJson(const std::string& text)
{
    // The last argument turns exceptions off, so broken text gives a discarded value to test for.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    ControlLayoutOverrides record;
    if (auto it = json.find("profileId"); it != json.end() && it->is_string()) record.profileId = it->get<std::string>();
    if (auto it = json.find("profileVersion"); it != json.end() && it->is_number_integer()) record.profileVersion = it->get<std::int32_t>();
    const auto list = json.find("entries");
    // No list still gives a record, one without entries.
    if (list == json.end() || !list->is_array()) return record;
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        Entry entry;
        // An item without a text id is kept under an empty id.
        if (auto it = item.find("id"); it != item.end() && it->is_string()) entry.id = it->get<std::string>();
        entry.hasPosition = Flag(item, "hasPosition");
        if (auto it = item.find("normalizedPosition"); it != item.end() && it->is_object())
            entry.normalizedPosition = {Number(*it, "x", 0), Number(*it, "y", 0)};
        entry.hasScale = Flag(item, "hasScale");
        entry.scale = Number(item, "scale", 1);
        record.entries.push_back(std::move(entry));
    }
    return record;
}

} // namespace DragRacing::UI
