#include "engine/io/PreferencesStore.h"

#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/FileStorage.h"

namespace Engine {

PreferencesStore& PreferencesStore::Current()
{
    Runtime& runtime = Runtime::Current();
    auto& store = runtime.Global<PreferencesStore>();
    if (!store._folder || *store._folder != runtime.PersistentDataPath) store.LoadFrom(runtime.PersistentDataPath);
    return store;
}

std::optional<std::int32_t> PreferencesStore::GetInt(const std::string& key) const
{
    auto it = _entries.find(key);
    if (it == _entries.end() || !it->is_number_integer()) return std::nullopt;
    // A damaged file may hold a number beyond the signed range, which would wrap when read.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t{std::numeric_limits<std::int32_t>::max()})
        return std::nullopt;
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> PreferencesStore::GetFloat(const std::string& key) const
{
    auto it = _entries.find(key);
    if (it == _entries.end() || !it->is_number_float()) return std::nullopt;
    return static_cast<float>(it->get<double>());
}

std::optional<std::string> PreferencesStore::GetString(const std::string& key) const
{
    auto it = _entries.find(key);
    if (it == _entries.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

bool PreferencesStore::Flush()
{
    if (!_folder || _folder->empty()) return true;
    std::string text = _entries.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace);
    try {
        FileStorage::WriteAtomic(std::filesystem::path(*_folder) / FileName,
                                 {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("[Preferences] Not saved: ") + error.what());
        return false;
    }
}

void PreferencesStore::LoadFrom(const std::string& folder)
{
    _folder = folder;
    _entries = nlohmann::ordered_json::object();
    if (folder.empty()) return;
    std::filesystem::path path = std::filesystem::path(folder) / FileName;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    try {
        auto bytes = FileStorage::ReadAll(path);
        auto parsed = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
        if (!parsed.is_object()) throw std::runtime_error("the file does not hold a JSON object");
        _entries = std::move(parsed);
    } catch (const std::exception& error) {
        // Keep the damaged file for inspection instead of overwriting the only copy.
        std::filesystem::path aside = path;
        aside += ".damaged";
        std::filesystem::rename(path, aside, ec);
        Log::Error(std::string("[Preferences] ") + path.string() + " could not be read (" + error.what() +
                   "); starting with empty preferences" + (ec ? "." : ", the file was kept as " + aside.string() + "."));
    }
}

} // namespace Engine
