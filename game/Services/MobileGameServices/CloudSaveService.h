#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/IDisposable.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/core/TimeSpan.h"
#include "engine/platform/ICloudKeyValueStore.h"
#include "game/Saves/ICloudSaveConnection.h"
#include "game/Services/MobileGameServices/CloudSaveConflictResolution.h"
#include "game/Services/MobileGameServices/CloudSaveConflictResolveContext.h"
#include "game/Services/MobileGameServices/CloudSaveConflictResolver.h"
#include "game/Services/MobileGameServices/CloudSaveMetaData.h"
#include "game/Services/MobileGameServices/DataConflictResult.h"

namespace DragRacing::Saves {
class SaveDataManager;
class SlotSharedSaveData;
} // namespace DragRacing::Saves

namespace DragRacing::Services::MobileGameServices {

// Mirrors the shared save in the platform's cloud key-value store: a JSON metadata record under
// one key, the bytes of "Shared.data" under the other. Uploads after saves (at most once per
// interval unless forced) and, whenever cloud data arrives, decides which save wins; when the
// cloud wins it is written over the local save, saving stops and the game restarts.
//
// Nothing is lost in that exchange: a cloud save this build can't use is never taken or
// overwritten by itself, and a decision only the player can make waits for the player.
class CloudSaveService final : public Saves::ICloudSaveConnection, public Engine::IDisposable {
public:
    using MetaData = MobileGameServices::CloudSaveMetaData;
    using ResolutionCallback = std::function<void(CloudSaveConflictResolution)>;
    using ConflictHandler = std::function<void(const CloudSaveConflictResolveContext&, ResolutionCallback)>;

    static constexpr const char* AUTO_SYNC_PPID = "CLOUD_SAVE_AUTO_SYNC";
    static constexpr const char* USER_ID_PPID = "CLOUD_SAVE_USER_ID";

    CloudSaveService(std::string metaDataKey, std::string dataKey, std::function<void()> onCloudSaveDataChanged,
                     Engine::TimeSpan saveInterval);
    ~CloudSaveService() override;

    static bool ValidUser();
    static bool Syncing();
    static Engine::Event<bool>& OnSyncingChanged();
    // Process-wide diagnostic switch.
    static bool& DEBUG();
    std::string UserID() const;

    bool SyncAutomatically() const override { return _autoSync; }
    void SetSyncAutomatically(bool value);
    Engine::DateTime CloudDataSaved() const;
    bool WaitForResolveConflict() const { return _waitForResolveConflict; }
    bool InitialSyncDone() const { return _initialSyncDone; }
    void SetInitialSyncDone(bool done) override { _initialSyncDone = done; }
    DataConflictResult LastConflictResult() const { return _lastConflictResult; }
    const std::optional<MetaData>& CloudSaveMetaData() const { return _cloudSaveMetaData; }
    // True once a newer cloud save was seen: nothing is uploaded over it for the rest of the run.
    bool UploadsSuspended() const { return _uploadsSuspended; }

    // The platform synchronisation (state shared by every instance): only when the store is
    // available, none runs, and the user is valid or ignored; otherwise callback(false) at once.
    void Synchronize(bool ignoreUser, std::function<void(bool)> callback) override;
    void Synchronize(std::function<void(bool)> callback);
    bool IsSyncing() const override { return Syncing(); }

    void SetSaveGameStorage(std::shared_ptr<Saves::SaveDataManager> saveDataManager) override;
    void SetHandleUpdatedCloudData(std::function<bool(const std::vector<std::uint8_t>&)> handler) override
    {
        HandleUpdatedCloudData = std::move(handler);
    }
    // ignoreUser (a synchronisation by hand) lifts the valid-user check only: a save already
    // synchronised under one cloud account never goes up under another.
    void SetDataToCloudSave(bool sync, bool ignoreUser) override;
    // No cloud account has been synchronised with yet, none is signed in, or it is that one.
    bool BelongsToActiveUser() const;
    void ClearCloudData();
    MetaData CreateLocalSaveMetaData(const Saves::SlotSharedSaveData* saveData,
                                     std::optional<Engine::DateTime> time) const;

    void Dispose() override;

    Engine::Event<> OnChanged;
    std::function<bool(const std::vector<std::uint8_t>&)> HandleUpdatedCloudData;
    ConflictHandler ResolverConflictHandler;
    // True while a cloud change must not restart the game (a race is running); checked again
    // whenever the active scene changes.
    std::function<bool()> HoldCloudChanges;

private:
    std::pair<bool, std::string> ApplyLocalDataToCloud();
    void HandleSavedDataChanged(Engine::CloudDataChangeReason reason, const std::vector<std::string>& keys);
    void HandleSynchronizeCompleted(bool success);
    void HandleData();
    CloudSaveConflictResolveContext CreateResolveContext(const std::optional<MetaData>& cloudMetaData,
                                                         const std::vector<std::uint8_t>& cloudData) const;
    void ApplyLocalResolution();
    void ApplyCloudResolution(Engine::DateTime cloudSaveCreated, const std::vector<std::uint8_t>& cloudData);
    void FlushPendingUpload();
    void SynchronizeAndAdvance(const std::string& uploadedSnapshotId, bool ignoreUser);
    void SuspendUploads(const std::string& why);

    std::string _metaDataSaveKey;
    std::string _dataSaveKey;
    std::function<void()> _onCloudSaveDataChanged;
    Engine::TimeSpan _saveInterval;
    bool _autoSync = true;
    std::optional<std::string> _userIDFromPP;
    std::shared_ptr<Saves::SaveDataManager> _saveDataManager;
    std::optional<MetaData> _cloudSaveMetaData;
    bool _initialSyncDone = false;
    bool _startedWithoutLocalData = true;  // no usable save was on this device when the run began
    bool _waitForResolveConflict = false;
    bool _hasPendingLocalUpload = false;
    bool _pendingCloudChange = false;
    bool _uploadsSuspended = false;
    bool _restartRequested = false;
    bool _disposed = false;
    DataConflictResult _lastConflictResult = DataConflictResult::None;
    CloudSaveConflictResolver _resolver;
    std::shared_ptr<Engine::ICloudKeyValueStore> _store;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

} // namespace DragRacing::Services::MobileGameServices
