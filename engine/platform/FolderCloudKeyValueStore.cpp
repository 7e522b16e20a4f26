/*
 * Keeps the cloud side of the key-value store in a single JSON file. The constructor reads the
 * file to learn the user's id, or makes an id and writes it back. Later synchronisations read and
 * replace the whole file through ReadRemote and WriteRemote. An empty _folder means there is no
 * cloud: the constructor clears it when the folder can't be used, and Synchronize then reports
 * failure.
 */
#include "engine/platform/FolderCloudKeyValueStore.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/Base64.h"
#include "engine/io/FileStorage.h"
#include "engine/io/Guid.h"

namespace Engine {

FolderCloudKeyValueStore::FolderCloudKeyValueStore(std::filesystem::path folder) : _folder(std::move(folder))
{
    if (_folder.empty()) return;
    Values values;
    if (!ReadFile(values, _userId)) {
        Log::Warning("[CloudStore] The cloud folder can't be read: " + _folder.string());
        _folder.clear();
        return;
    }
    if (_userId.empty()) {
        // The first device to use the folder makes the account.
        _userId = Guid::NewGuidText();
        // Writes back the values just read, so keys in a file without an id survive. The id is
        // kept only if it reached the file; otherwise other devices would never see it.
        if (!WriteRemote(values)) {
            _userId.clear();
            _folder.clear();
        }
    }
}

void FolderCloudKeyValueStore::Synchronize(std::function<void(bool)> reported)
{
    std::vector<std::string> changed;
    const bool success = !_folder.empty() && Exchange(changed);
    Report(success, std::move(changed), std::move(reported));
}

bool FolderCloudKeyValueStore::ReadRemote(Values& values)
{
    std::string userId;
    // The id in the file is dropped here; _userId stays as the constructor set it.
    return ReadFile(values, userId);
}

// Entries are added as they are decoded, so after a false return values may be partly filled.
bool FolderCloudKeyValueStore::ReadFile(Values& values, std::string& userId) const
{
    const auto path = _folder / CloudFileName;
    std::error_code error;
    // A missing file is an empty cloud and counts as success; only a failed check is an error.
    if (!std::filesystem::exists(path, error)) return !error;
    try {
        auto bytes = FileStorage::ReadAll(path, MaxCloudFileBytes);
        auto json = nlohmann::json::parse(bytes.begin(), bytes.end());
        userId = json.value("user", std::string());
        for (const auto& [key, entry] : json.at("keys").items()) {
            Value value;
            // The member name carries the type: {"text":"hi"} is text, {"bytes":"aGk="} is the
            // same two bytes as binary.
            if (entry.contains("text")) {
                auto text = entry.at("text").get<std::string>();
                value = Value{true, std::vector<std::uint8_t>(text.begin(), text.end())};
            } else {
                auto data = Base64::Decode(entry.at("bytes").get<std::string>());
                if (!data) throw std::runtime_error("bad Base64 under " + key);
                value = Value{false, std::move(*data)};
            }
            values[key] = std::move(value);
        }
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("[CloudStore] ") + path.string() + ": " + e.what());
        return false;
    }
}

// Replaces the whole file, so values must hold every key that is to remain.
bool FolderCloudKeyValueStore::WriteRemote(const Values& values)
{
    nlohmann::json json;
    json["user"] = _userId;
    // Without this an empty store would have no "keys" member, and ReadFile would reject the file.
    json["keys"] = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (value.IsText)
            json["keys"][key]["text"] = std::string(value.Data.begin(), value.Data.end());
        else
            json["keys"][key]["bytes"] = Base64::Encode(value.Data);
    }
    // Invalid UTF-8 in a text is replaced; the default handler would throw here, outside the try
    // block.
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    try {
        std::filesystem::create_directories(_folder);
        FileStorage::WriteAtomic(_folder / CloudFileName, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        return true;
    } catch (const std::exception& e) {
        Log::Warning(std::string("[CloudStore] The cloud folder can't be written: ") + e.what());
        return false;
    }
}

} // namespace Engine
