#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Korrin::Storage {

// The key-value preferences: integers, floats, texts and whole records as JSON text. Every
// write goes to disk before it returns (the engine store replaces its file atomically; a
// failed write is logged by the store and the previous file stays).
class PreferencesStorage final {
public:
    static void SaveToInt(const std::string& key, std::int32_t value);
    static void SaveToFloat(const std::string& key, float value);
    static void SavetoString(const std::string& key, const std::string& value);
    // The record's JSON text (its to_json), stored and returned.
    template <class T>
    static std::string SaveToJson(const std::string& key, const T& record)
    {
        nlohmann::ordered_json j = record;
        std::string text = j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        SavetoString(key, text);
        return text;
    }

    static std::int32_t LoadFromInt(const std::string& key);
    static float LoadFromFloat(const std::string& key);
    static std::optional<std::string> LoadFromString(const std::string& key);
    // The record parsed from the stored text; nothing when the key is absent. A text that does
    // not parse throws the JSON reader's error to the caller.
    template <class T>
    static std::optional<T> LoadFromJson(const std::string& key)
    {
        auto text = LoadFromString(key);
        if (!text) return std::nullopt;
        return nlohmann::ordered_json::parse(*text).template get<T>();
    }

    static bool HasKey(const std::string& key);
    static void Clear(const std::string& key);
};

} // namespace Korrin::Storage
