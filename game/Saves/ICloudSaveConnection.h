#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace DragRacing::Saves {

class SaveDataManager;

// What the save manager's start-up connects to: the cloud save, which itself builds on the
// save manager and so lives above it.
class ICloudSaveConnection {
public:
    virtual ~ICloudSaveConnection() = default;

    virtual void SetSaveGameStorage(std::shared_ptr<SaveDataManager> saveDataManager) = 0;
    // Stores cloud bytes as the local save; answers whether they were written.
    virtual void SetHandleUpdatedCloudData(std::function<bool(const std::vector<std::uint8_t>&)> handler) = 0;
    virtual void SetDataToCloudSave(bool sync, bool ignoreUser) = 0;
    virtual bool SyncAutomatically() const = 0;
    virtual void SetInitialSyncDone(bool done) = 0;
    virtual bool IsSyncing() const = 0;
    virtual void Synchronize(bool ignoreUser, std::function<void(bool)> callback) = 0;
};

// The holder of the cloud save (the mobile game service), as the save manager looks it up.
class ICloudSaveProvider {
public:
    virtual ~ICloudSaveProvider() = default;
    virtual std::shared_ptr<ICloudSaveConnection> CloudSaveConnection() const = 0;
};

} // namespace DragRacing::Saves
