#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Engine {

// The persistent key-value store: one JSON file ("Preferences.json") in the runtime's
// persistent data folder, read on first use and rewritten atomically by Flush. A damaged file
// (unreadable, not a regular file, over the size cap) is set aside under a name of its own. Typed
// entries: a key holds an integer, a float or a text, and reads of another type find nothing.
// Without a data folder it keeps its entries in memory only.
class PreferencesStore final {
public:
    static constexpr const char* FileName = "Preferences.json";
    // Far above any real store; a larger file counts as damaged and is never read whole.
    static constexpr std::uintmax_t MaxFileSize = 4u << 20;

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

    // Writes every entry to disk, unless the file already holds exactly them; false (and an
    // error in the log) when that failed, in which case the file keeps its previous content.
    bool Flush();

private:
    void LoadFrom(const std::string& folder);

    nlohmann::ordered_json _entries = nlohmann::ordered_json::object();
    std::optional<std::string> _folder;
    bool _keepFileAsItIs = false;
};

} // namespace Engine
