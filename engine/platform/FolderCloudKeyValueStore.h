#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/platform/CachedCloudKeyValueStore.h"

namespace Engine {

// The cloud store of the desktop build: the cloud side is a folder ("--cloud-dir") that several
// game folders can share, one JSON file holding every key and the cloud user's id. Without a
// folder nobody is signed in: synchronising fails and writes are dropped.
class FolderCloudKeyValueStore final : public CachedCloudKeyValueStore {
public:
    static constexpr std::size_t MaxCloudFileBytes = 32 * 1024 * 1024; // outside input
    static constexpr const char* CloudFileName = "cloud_save.json";

    explicit FolderCloudKeyValueStore(std::filesystem::path folder);

    bool IsAvailable() const override { return true; }
    std::string ActiveUserId() const override { return _userId; }
    bool ActiveUserAccountAvailable() const override { return !_userId.empty(); }
    void Synchronize(std::function<void(bool)> reported) override;

protected:
    bool AcceptsWrites() const override { return !_folder.empty(); }
    bool ReadRemote(Values& values) override;
    bool WriteRemote(const Values& values) override;

private:
    bool ReadFile(Values& values, std::string& userId) const;

    std::filesystem::path _folder;
    std::string _userId;
};

} // namespace Engine
