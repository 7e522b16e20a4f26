/*
 * Keeps preferences in a JSON object in memory and moves them to and from one file in the data
 * folder. Current picks the runtime's store and loads it when the folder differs from the one last
 * loaded. The typed getters then read from memory, and changes reach the disk only through Flush.
 * When loading finds a file it can't use, it tries to move it aside, and if that fails a flag
 * makes Flush refuse to write until the next load.
 */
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
    // Loading replaces all entries, so changes not flushed before the folder changed are not
    // carried over to the new one.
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
    // The unsigned case is already bounded, so this read can't wrap and the range test below sees
    // the true value.
    auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> PreferencesStore::GetFloat(const std::string& key) const
{
    auto it = _entries.find(key);
    // Integers don't count as floats: a file edited by hand to hold 1 instead of 1.0 finds nothing
    // here. Values stored by SetFloat are written with a fraction or exponent, so they keep their
    // type.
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
    // With no folder there is nothing to write, which counts as success.
    if (!_folder || _folder->empty()) return true;
    // A file that could be neither read nor set aside is never written over.
    if (_keepFileAsItIs) return false;
    // Invalid UTF-8 in an entry is replaced instead of making dump throw, which matters because
    // this call stands outside the try block.
    std::string text = _entries.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace);
    try {
        FileStorage::WriteIfChanged(std::filesystem::path(*_folder) / FileName,
                                    {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        return true;
    } catch (const std::exception& error) {
        Log::Error(std::string("[Preferences] Not saved: ") + error.what());
        return false;
    }
}

void PreferencesStore::LoadFrom(const std::string& folder)
{
    // Remembered before reading, so that a damaged file is handled once and not again on each call
    // of Current.
    _folder = folder;
    _keepFileAsItIs = false;
    _entries = nlohmann::ordered_json::object();
    if (folder.empty()) return;
    std::filesystem::path path = std::filesystem::path(folder) / FileName;
    // No file yet is the normal first start: the store stays empty and nothing is logged.
    if (FileStorage::Probe(path).kind == FileStorage::Kind::Missing) return;
    std::string reason;
    // The handlers run from specific to general. Both parse_error and system_error derive from
    // std::exception, so that handler would catch them if it came first.
    try {
        auto bytes = FileStorage::ReadAll(path, MaxFileSize);
        auto parsed = nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
        // Valid JSON such as "[]" ends up here and is treated as damaged, since the entries need
        // an object to be looked up by key.
        if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
        _entries = std::move(parsed);
        return;
    } catch (const nlohmann::json::parse_error& error) {
        // The reader's own message quotes the bytes around the fault; only say where it is.
        reason = "not valid JSON: syntax error at byte " + std::to_string(error.byte);
    } catch (const std::system_error& error) {
        reason = error.code().message();
    } catch (const std::exception& error) {
        reason = error.what();
    }
    // Keep the damaged file for inspection instead of overwriting the only copy.
    std::string outcome;
    try {
        auto aside = FileStorage::SetAside(path, "damaged");
        outcome = "it is kept as \"" + aside.filename().string() + "\" and the game starts with empty preferences.";
    } catch (const std::exception& error) {
        // Blocks Flush for this folder. The setters still work, but their values live in memory
        // only.
        _keepFileAsItIs = true;
        outcome = std::string("it can't be moved aside (") + error.what() +
                  "), so the game starts with empty preferences and won't write over it.";
    }
    Log::Error("[Preferences] \"" + std::string(FileName) + "\" is damaged (" + reason + "); " + outcome);
}

} // namespace Engine
