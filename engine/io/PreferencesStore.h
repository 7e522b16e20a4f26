#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The persistent key-value store: one JSON file ("Preferences.json") in the runtime's
// persistent data folder, read on first use and rewritten atomically on every Flush. Typed
// entries: a key holds an integer, a float or a text, and reads of another type find nothing.
// Without a data folder it keeps its entries in memory only.
class PreferencesStore final {
public:
    static constexpr const char* FileName = "Preferences.json";

    // The current runtime's store, (re)loaded when the data folder changed.
    static PreferencesStore& Current();

    std::optional<std::int32_t> GetInt(const std::string& key) const;
    std::optional<float> GetFloat(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
    bool HasKey(const std::string& key) const { return _entries.contains(key); }

    void SetInt(const std::string& key, std::int32_t value) { _entries[key] = value; }
    void SetFloat(const std::string& key, float value) { _entries[key] = static_cast<double>(value); }
    void SetString(const std::string& key, const std::string& value) { _entries[key] = value; }
    void DeleteKey(const std::string& key) { _entries.erase(key); }

    // Writes every entry to disk; false (and an error in the log) when that failed, in which
    // case the file keeps its previous content.
    bool Flush();

private:
    void LoadFrom(const std::string& folder);

    nlohmann::ordered_json _entries = nlohmann::ordered_json::object();
    std::optional<std::string> _folder;
};

} // namespace Engine
