/*
 * Gets the data folder ready at start-up and picks the remote configuration file from what exists
 * on disk; both functions keep no state and answer through their return value.
 */
#include "app/DataFolder.h"

#include <filesystem>
#include <system_error>

#include "engine/io/FileStorage.h"

namespace App {

std::optional<std::string> PrepareDataFolder(const std::string& dataDir)
{
    // The parent goes first, so trouble with the data folder is reported under its own path and
    // not as trouble with "Save".
    for (const auto& folder : {std::filesystem::path(dataDir), std::filesystem::path(dataDir) / "Save"}) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) return "can't create the data folder " + folder.string() + ": " + ec.message();
        try {
            // Creating a folder that already exists succeeds even when it is read-only, so writing
            // needs a check of its own.
            Engine::FileStorage::CheckWritable(folder);
        } catch (const std::system_error& error) {
            return "the data folder " + folder.string() + " can't be written (" + error.code().message() +
                   "), so nothing could be saved";
        }
    }
    return std::nullopt;
}

std::string RemoteConfigFile(const std::string& given, const std::string& dataDir, const std::string& contentRoot)
{
    if (!given.empty()) return given;
    std::error_code ec;
    // A lookup that fails counts as "not there" and moves on to the offline file instead of
    // throwing.
    if (std::filesystem::exists(std::filesystem::path(dataDir) / "remote_config.json", ec)) return {};
    const auto offline = std::filesystem::path(contentRoot) / "OfflineRemoteConfig.json";
    return std::filesystem::is_regular_file(offline, ec) ? offline.string() : std::string();
}

} // namespace App
