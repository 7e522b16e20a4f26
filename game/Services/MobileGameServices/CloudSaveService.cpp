/*
 * Carries the local save to the platform's key-value store and brings cloud data back, with the
 * resolver choosing the direction. A save request ends in ApplyLocalDataToCloud, which writes both
 * keys, followed by a platform synchronisation; incoming data runs through HandleData, which
 * builds a context, resolves it and applies the verdict. Requests made before the first resolution
 * or during a synchronisation are remembered and flushed later. An open conflict, suspended
 * uploads or a requested restart each block part of this flow, so the order in which those flags
 * change matters.
 */
#include "game/Services/MobileGameServices/CloudSaveService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace DragRacing::Services::MobileGameServices {

namespace {

using Korrin::Storage::PreferencesStorage;

constexpr std::int32_t CoinsItemID = 1;
constexpr std::int32_t GemsItemID = 3;

// Shared by every cloud save of the run, as the platform's synchronisation is.
struct CloudSyncState {
    // Follows the automatic synchronisation setting. It gates SetDataToCloudSave and the
    // Synchronize overload without ignoreUser; the other overload doesn't look at it.
    bool canSynchronize = false;
    bool syncing = false;
    // Time of the last successful synchronisation, from which the upload interval is measured. A
    // failed one leaves it as it was.
    Engine::DateTime lastSync;
    bool debug = false;
    Engine::Event<bool> onSyncingChanged;
};

CloudSyncState& State() { return Engine::Runtime::Current().Global<CloudSyncState>(); }

// The end of one synchronisation can lower the flag twice, from the callback in Synchronize and
// from HandleSynchronizeCompleted. The early return makes sure listeners hear of it once.
void SetSyncing(bool value)
{
    auto& state = State();
    if (state.syncing == value) return;
    state.syncing = value;
    state.onSyncingChanged.Raise(value);
}

std::shared_ptr<Engine::ICloudKeyValueStore> PlatformStore()
{
    return Engine::PlatformServices::Current().CloudKeyValueStore();
}

// Takes the first entry with this id and cuts the fraction off: 12.9 becomes 12. A missing entry,
// NaN or infinity gives 0. Clamping comes before the cast because converting an out-of-range
// double to an integer is undefined; 3000000000 becomes 2147483647.
std::int32_t WholeAmount(const std::vector<Korrin::RPG::Items::ItemSaveData>& inventory, std::int32_t itemId)
{
    auto found = std::find_if(inventory.begin(), inventory.end(), [itemId](const auto& item) { return item.ItemEntityID == itemId; });
    if (found == inventory.end() || !std::isfinite(found->Amount)) return 0;
    const double amount = std::trunc(static_cast<double>(found->Amount));
    return static_cast<std::int32_t>(std::clamp(amount, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

} // namespace

CloudSaveService::CloudSaveService(std::string metaDataKey, std::string dataKey, std::function<void()> onCloudSaveDataChanged,
                                   Engine::TimeSpan saveInterval)
    : _metaDataSaveKey(std::move(metaDataKey)), _dataSaveKey(std::move(dataKey)),
      _onCloudSaveDataChanged(std::move(onCloudSaveDataChanged)), _saveInterval(saveInterval), _store(PlatformStore())
{
    // Without a stored choice synchronisation is on: a missing key gives true, a stored 1 gives
    // true and a stored 0 gives false.
    _autoSync = !PreferencesStorage::HasKey(AUTO_SYNC_PPID) || PreferencesStorage::LoadFromInt(AUTO_SYNC_PPID) > 0;
    State().canSynchronize = _autoSync;
    _userIDFromPP = PreferencesStorage::LoadFromString(USER_ID_PPID);
    if (_store) {
        _subscriptions.push_back(_store->UserChanged.SubscribeScoped([] {
            if (DEBUG()) Engine::Log::Info("[CloudSaveService] The cloud user changed.");
        }));
        _subscriptions.push_back(_store->SavedDataChanged.SubscribeScoped(
            [this](Engine::CloudDataChangeReason reason, const std::vector<std::string>& keys) { HandleSavedDataChanged(reason, keys); }));
        _subscriptions.push_back(_store->SynchronizeCompleted.SubscribeScoped([this](bool success) { HandleSynchronizeCompleted(success); }));
    }
    // Takes up a change that was held back once the hold has lifted. If HoldCloudChanges still
    // returns true, the flag stays set and the next scene change asks again.
    _subscriptions.push_back(Engine::Runtime::Current().OnActiveSceneChanged.SubscribeScoped([this](Engine::SceneInstance*, Engine::SceneInstance*) {
        if (!_pendingCloudChange || (HoldCloudChanges && HoldCloudChanges())) return;
        _pendingCloudChange = false;
        if (!_waitForResolveConflict) HandleData();
    }));
}

CloudSaveService::~CloudSaveService() { Dispose(); }

// Dropping the subscriptions stops store and scene events from reaching this object. Resetting
// _alive expires the weak pointers held by callbacks still under way, which test them before
// touching the service. The destructor calls this too, so a second call does nothing.
void CloudSaveService::Dispose()
{
    if (_disposed) return;
    _disposed = true;
    _subscriptions.clear();
    _alive.reset();
}

bool CloudSaveService::ValidUser()
{
    auto store = PlatformStore();
    return store && store->IsAvailable() && store->ActiveUserAccountAvailable();
}

bool CloudSaveService::Syncing() { return State().syncing; }

Engine::Event<bool>& CloudSaveService::OnSyncingChanged() { return State().onSyncingChanged; }

bool& CloudSaveService::DEBUG() { return State().debug; }

std::string CloudSaveService::UserID() const { return _store && _store->IsAvailable() ? _store->ActiveUserId() : std::string(); }

bool CloudSaveService::BelongsToActiveUser() const
{
    const std::string owner = _userIDFromPP.value_or(std::string());
    const std::string active = UserID();
    return owner.empty() || active.empty() || owner == active;
}

void CloudSaveService::SetSyncAutomatically(bool value)
{
    _autoSync = value;
    State().canSynchronize = value;
    PreferencesStorage::SaveToInt(AUTO_SYNC_PPID, value ? 1 : 0);
}

// The metadata is replaced by an upload from this device as well as by a record read from the
// cloud, so this can be the time of a local save just sent. MinValue means that neither has
// happened yet.
Engine::DateTime CloudSaveService::CloudDataSaved() const
{
    return _cloudSaveMetaData ? _cloudSaveMetaData->Saved : Engine::DateTime::MinValue();
}

void CloudSaveService::Synchronize(bool ignoreUser, std::function<void(bool)> callback)
{
    auto store = PlatformStore();
    if (!store || !store->IsAvailable() || Syncing() || !(ignoreUser || ValidUser())) {
        if (callback) callback(false);
        return;
    }
    // Set before the store is asked: should the store answer at once, the callback would otherwise
    // lower the flag first and this line would leave it set with nothing running.
    SetSyncing(true);
    store->Synchronize([callback](bool success) {
        // Also when the service that asked is gone, so the next one can synchronise.
        SetSyncing(false);
        if (callback) callback(success);
    });
}

void CloudSaveService::Synchronize(std::function<void(bool)> callback)
{
    if (State().canSynchronize)
        Synchronize(false, std::move(callback));
    else if (callback)
        callback(false);
}

// Whether a usable local save exists is judged at this moment and kept for the first resolution.
// Call it before start-up writes into the save, or those first entries count as the player's own
// progress.
void CloudSaveService::SetSaveGameStorage(std::shared_ptr<Saves::SaveDataManager> saveDataManager)
{
    _saveDataManager = std::move(saveDataManager);
    auto record = _saveDataManager ? _saveDataManager->CachedSharedSlotData() : nullptr;
    auto bytes = _saveDataManager ? _saveDataManager->CachedSharedSlotRawData() : nullptr;
    _startedWithoutLocalData = !(bytes && !bytes->empty() && record && !record->IsEmpty);
}

// ---- uploading ----

void CloudSaveService::SetDataToCloudSave(bool sync, bool ignoreUser)
{
    // Until the first resolution the cloud may hold a better save, and during a synchronisation
    // another can't start. The request is kept as a single flag, so several of them become one
    // upload of the latest data.
    if (!_initialSyncDone || Syncing()) {
        _hasPendingLocalUpload = true;
        return;
    }
    if (!(State().canSynchronize && _store && _store->IsAvailable() && (ValidUser() || ignoreUser) && !_waitForResolveConflict))
        return;
    if (ignoreUser && !BelongsToActiveUser()) {
        Engine::Log::Warning("[CloudSaveService] This save belongs to another cloud account; it is not synchronised with this one.");
        return;
    }
    try {
        // Unforced uploads wait until more than the interval has passed. With an interval of 10
        // minutes and a last synchronisation at 12:00, a request at 12:10 exactly still returns
        // and one at 12:11 goes on. A request turned away here isn't marked as pending.
        if (!sync && Engine::Time::UtcNow() - State().lastSync <= _saveInterval) return;
        auto [uploaded, snapshotId] = ApplyLocalDataToCloud();
        if (!uploaded) return;
        _hasPendingLocalUpload = false;
        SynchronizeAndAdvance(snapshotId, ignoreUser);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "[CloudSaveService] Upload");
    }
}

// The working snapshot moves on after the platform confirms the upload, not when the bytes are
// handed over. A refused or failed synchronisation arrives as false and leaves it alone. The
// callback holds the manager by shared pointer, so it outlives the wait, and uses the weak pointer
// to notice that the service was disposed.
void CloudSaveService::SynchronizeAndAdvance(const std::string& uploadedSnapshotId, bool ignoreUser)
{
    std::weak_ptr<bool> alive = _alive;
    auto manager = _saveDataManager;
    Synchronize(ignoreUser, [alive, manager, uploadedSnapshotId](bool success) {
        if (success && manager && !alive.expired()) manager->AdvanceWorkingSnapshot(uploadedSnapshotId);
    });
}

// Puts the metadata and the bytes in the store and returns the uploaded snapshot id; starting the
// synchronisation is left to the caller. False means neither key was written. It needs a non-null
// _store, which both paths leading here have checked beforehand.
std::pair<bool, std::string> CloudSaveService::ApplyLocalDataToCloud()
{
    if (_uploadsSuspended || !_saveDataManager) return {false, {}};
    if (!_saveDataManager->EnsureWorkingSnapshot()) return {false, {}};
    auto record = _saveDataManager->CachedSharedSlotData();
    auto bytes = _saveDataManager->CachedSharedSlotRawData();
    if (!record || !bytes || bytes->empty()) return {false, {}};
    // A copy restored from the cloud still carries the cloud's snapshot id. Once it has moved
    // on it needs an id of its own: uploaded under the old one, the device it came from would
    // take it for its own upload and write over it.
    const std::string base = record->BaseCloudSnapshotId.value_or(std::string());
    // Equal ids mark a restored copy. With id and base both "A", bytes identical to the cloud's
    // mean there is nothing to send; different bytes mean play has continued, and the snapshot is
    // advanced before the upload.
    if (!base.empty() && record->SnapshotId.value_or(std::string()) == base) {
        auto cloud = _store->GetCloudBytes(_dataSaveKey);
        if (cloud && *cloud == *bytes) return {false, {}};
        _saveDataManager->AdvanceWorkingSnapshot(base);
        // Fetched again because the id and bytes to upload must be those after the advance, not
        // the ones read above.
        record = _saveDataManager->CachedSharedSlotData();
        bytes = _saveDataManager->CachedSharedSlotRawData();
        if (!record || !bytes || bytes->empty()) return {false, {}};
    }

    auto metaData = CreateLocalSaveMetaData(record.get(), record->SaveCreated);
    _cloudSaveMetaData = metaData;
    std::string text;
    // Serialising can throw, for instance on a string that isn't valid UTF-8. Doing it before the
    // first write keeps new bytes from being stored beside old metadata.
    try {
        nlohmann::ordered_json json = metaData;
        text = json.dump();
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, "[CloudSaveService] Metadata");
        return {false, {}};
    }
    _store->SetString(_metaDataSaveKey, text);
    _store->SetBytes(_dataSaveKey, *bytes);
    std::string snapshotId = record->SnapshotId.value_or(std::string());
    OnChanged.Raise();
    return {true, snapshotId};
}

CloudSaveService::MetaData CloudSaveService::CreateLocalSaveMetaData(const Saves::SlotSharedSaveData* saveData,
                                                                     std::optional<Engine::DateTime> time) const
{
    // Keeps the cached record alive while saveData points into it.
    std::shared_ptr<Saves::SlotSharedSaveData> cached;
    if (!saveData && _saveDataManager) {
        cached = _saveDataManager->CachedSharedSlotData();
        saveData = cached.get();
    }
    MetaData metaData;
    // A time passed in wins, then the save's own creation time, then MinValue. With no save at
    // all, the other fields keep their defaults.
    metaData.Saved = time ? *time : saveData ? saveData->SaveCreated : Engine::DateTime::MinValue();
    if (saveData) {
        metaData.SnapshotId = saveData->SnapshotId.value_or(std::string());
        metaData.Coins = WholeAmount(saveData->AccountInventory, CoinsItemID);
        metaData.Gems = WholeAmount(saveData->AccountInventory, GemsItemID);
        metaData.Wins = saveData->TrophyRoad.Points;
        metaData.SaveVersion = saveData->Version;
    }
    return metaData;
}

// Saving is switched off afterwards, even without a store, so that the next save doesn't fill the
// cleared keys again. The removal isn't followed by a synchronisation here.
void CloudSaveService::ClearCloudData()
{
    Engine::Log::Info("[CloudSaveService] CLEAR CLOUD DATA");
    if (_store) {
        _store->Remove(_metaDataSaveKey);
        _store->Remove(_dataSaveKey);
    }
    Korrin::Saves::SaveSystem::SetDisabled(true);
}

// There is no way back within this service's life. ApplyLocalDataToCloud tests the flag, so forced
// uploads and a player's choice of the local save are stopped as well; the pending request is
// dropped because it could not be met.
void CloudSaveService::SuspendUploads(const std::string& why)
{
    if (_uploadsSuspended) return;
    _uploadsSuspended = true;
    _hasPendingLocalUpload = false;
    Engine::Log::Warning("[CloudSaveService] " + why + " It is kept, and nothing is uploaded over it until the game is updated.");
}

// ---- receiving ----

void CloudSaveService::HandleSavedDataChanged(Engine::CloudDataChangeReason reason, const std::vector<std::string>& keys)
{
    if (_waitForResolveConflict || _restartRequested) return;
    if (reason == Engine::CloudDataChangeReason::QuotaViolationChange) return;
    // The bytes decide: a change that names the metadata key alone starts no resolution.
    if (std::find(keys.begin(), keys.end(), _dataSaveKey) == keys.end()) return;
    if (HoldCloudChanges && HoldCloudChanges()) {
        // Taking cloud data restarts the game: never in the middle of a race.
        if (!_pendingCloudChange) Engine::Log::Info("[CloudSaveService] New cloud data waits until the race is over.");
        _pendingCloudChange = true;
        return;
    }
    HandleData();
}

void CloudSaveService::HandleSynchronizeCompleted(bool success)
{
    // Comes first because the flush at the end, and uploads started from HandleData, are put off
    // while the flag is set.
    SetSyncing(false);
    if (success) {
        State().lastSync = Engine::Time::UtcNow();
        // Must run before the user id below is stored. The resolver compares the active user with
        // the last one synchronised; were the new id saved first, the two would match and a change
        // of account would go unnoticed. Later cloud changes come in through
        // HandleSavedDataChanged.
        if (!_initialSyncDone && !_restartRequested) HandleData();
        if (ValidUser()) {
            _userIDFromPP = UserID();
            PreferencesStorage::SavetoString(USER_ID_PPID, *_userIDFromPP);
        }
    }
    OnChanged.Raise();
    // An upload asked for while this synchronisation ran goes out now.
    if (!_restartRequested) FlushPendingUpload();
}

// Reads both keys, resolves them against the local save and carries out the verdict. Missing keys
// become empty values, which the context reports as no cloud data or no metadata.
void CloudSaveService::HandleData()
{
    if (!_store || _restartRequested) return;
    auto cloudData = _store->GetCloudBytes(_dataSaveKey).value_or(std::vector<std::uint8_t>());
    auto text = _store->GetString(_metaDataSaveKey).value_or(std::string());

    std::optional<MetaData> cloudMetaData;
    if (!text.empty()) {
        try {
            cloudMetaData = nlohmann::ordered_json::parse(text).get<MetaData>();
            _cloudSaveMetaData = cloudMetaData;
        } catch (const std::exception& error) {
            // Counts as missing: the last known metadata may describe another save.
            Engine::Log::Warning(std::string("[CloudSaveService] The cloud metadata can't be read: ") + error.what());
        }
    }

    auto context = CreateResolveContext(cloudMetaData, cloudData);
    auto result = _resolver.Resolve(&context);
    _lastConflictResult = result.Result;
    // Raised after the context is built, since CreateResolveContext treats the first resolution
    // differently, and before the verdict is applied, since FlushPendingUpload does nothing while
    // it is false.
    _initialSyncDone = true;
    // Suspended before the verdict is carried out, so that choosing the local save in the conflict
    // can't overwrite the newer cloud save.
    if (context.CloudDataNewer() || (cloudMetaData && cloudMetaData->IsInvalidVersion()))
        SuspendUploads("The cloud save was written by a newer version of the game.");

    switch (result.Result) {
    case DataConflictResult::UseLocalData:
        ApplyLocalResolution();
        break;
    case DataConflictResult::UseCloudData:
        ApplyCloudResolution(context.CloudSaveCreated, cloudData);
        break;
    case DataConflictResult::ManualResolve: {
        // Set before the handler is called, because the handler may answer at once and an answer
        // is ignored unless the flag is up. Without a handler it stays up, which holds back
        // uploads and further cloud changes.
        _waitForResolveConflict = true;
        if (!ResolverConflictHandler) {
            Engine::Log::Warning("[CloudSaveService] The local and the cloud save differ; nothing decides between them, so both are kept.");
            break;
        }
        std::weak_ptr<bool> alive = _alive;
        auto createdAt = context.CloudSaveCreated;
        // The bytes and their time are captured by value: the answer may come long after
        // HandleData has returned, and it should apply to the save the player was shown.
        ResolverConflictHandler(context, [this, alive, createdAt, cloudData](CloudSaveConflictResolution resolution) {
            if (alive.expired() || !_waitForResolveConflict) return; // a repeated answer
            if (resolution == CloudSaveConflictResolution::UseCloudData)
                ApplyCloudResolution(createdAt, cloudData);
            else
                ApplyLocalResolution();
            _waitForResolveConflict = false;
            if (!_restartRequested) FlushPendingUpload();
        });
        break;
    }
    default:
        break;
    }
    // An open conflict flushes from its answer instead, and after a restart request the local data
    // is about to be replaced.
    if (!_waitForResolveConflict && !_restartRequested) FlushPendingUpload();
}

// The flag is lowered before the call because SetDataToCloudSave may raise it again. The upload is
// forced, so a request that has already waited for a synchronisation isn't also held to the
// interval.
void CloudSaveService::FlushPendingUpload()
{
    if (!_hasPendingLocalUpload || !_initialSyncDone || _waitForResolveConflict || Syncing()) return;
    _hasPendingLocalUpload = false;
    SetDataToCloudSave(true, false);
}

// Gathers what the resolver needs without changing the service. Local values come from the cached
// save, cloud ids and times from the metadata, and the bytes are loaded as a separate check on
// what the metadata claims.
CloudSaveConflictResolveContext CloudSaveService::CreateResolveContext(const std::optional<MetaData>& cloudMetaData,
                                                                       const std::vector<std::uint8_t>& cloudData) const
{
    CloudSaveConflictResolveContext context;
    auto record = _saveDataManager ? _saveDataManager->CachedSharedSlotData() : nullptr;
    auto bytes = _saveDataManager ? _saveDataManager->CachedSharedSlotRawData() : nullptr;
    context.LocalMetaData = CreateLocalSaveMetaData(record.get(), std::nullopt);
    context.LocalSaveCreated = record ? record->SaveCreated : Engine::DateTime::MinValue();
    context.LocalSnapshotId = record ? record->SnapshotId.value_or(std::string()) : std::string();
    context.LocalBaseCloudSnapshotId = record ? record->BaseCloudSnapshotId.value_or(std::string()) : std::string();
    context.CloudMetaData = cloudMetaData;
    context.CloudSaveCreated = cloudMetaData ? cloudMetaData->Saved : Engine::DateTime::MinValue();
    context.CloudSnapshotId = cloudMetaData ? cloudMetaData->SnapshotId : std::string();
    context.IsValidUser = ValidUser();
    context.HasLocalSaveData = _saveDataManager && bytes && !bytes->empty() && record && !record->IsEmpty;
    context.HasCloudSaveData = !cloudData.empty();
    // A device that started with no save of its own has, until the first synchronisation has
    // answered, only what start-up wrote (new-account grants, today's counters): that is not
    // progress to weigh against the cloud's, or every new device would hold a conflict.
    if (!_initialSyncDone && _startedWithoutLocalData && context.HasCloudSaveData) context.HasLocalSaveData = false;
    context.InitialSyncDone = _initialSyncDone;
    context.CurrentUserId = UserID();
    context.CachedUserId = _userIDFromPP.value_or(std::string());

    if (!cloudData.empty()) {
        // The version is peeked before the full load, so a save in a newer format is recognised
        // even when Load throws on it. If no version can be found it counts as 0.
        context.CloudDataVersion = Saves::SlotSharedSaveData::PeekVersion(cloudData).value_or(0);
        try {
            Saves::SlotSharedSaveData cloudRecord;
            cloudRecord.Load(cloudData);
            // Set once Load has returned, so a save that fails halfway isn't reported as readable.
            context.CloudDataReadable = true;
            context.CloudDataSnapshotId = cloudRecord.SnapshotId.value_or(std::string());
        } catch (const std::exception& error) {
            // Failing to load a newer format is expected and is reported by SuspendUploads; the
            // warning is for other damage.
            if (!context.CloudDataNewer())
                Engine::Log::Warning(std::string("[CloudSaveService] The cloud save can't be read: ") + error.what());
        }
    }

    // This reason travels with the context to the conflict handler; Resolve works out its own. The
    // valid-user test precedes the id comparison because an unavailable store gives an empty
    // current id, which would look like a change of user.
    if (!cloudMetaData)
        context.Reason = CloudSaveConflictReason::MissingMetadata;
    else if (cloudMetaData->IsInvalidVersion() || context.CloudDataNewer())
        context.Reason = CloudSaveConflictReason::InvalidCloudVersion;
    else if (!context.IsValidUser)
        context.Reason = CloudSaveConflictReason::Unknown;
    else if (!context.CachedUserId.empty() && context.CurrentUserId != context.CachedUserId)
        context.Reason = CloudSaveConflictReason::UserChanged;
    return context;
}

// Serves both the automatic verdict and the player's choice. It calls ApplyLocalDataToCloud
// directly, so the upload interval and the open-conflict check in SetDataToCloudSave don't apply.
void CloudSaveService::ApplyLocalResolution()
{
    auto bytes = _saveDataManager ? _saveDataManager->CachedSharedSlotRawData() : nullptr;
    if (!bytes || bytes->empty()) {
        // Nothing here to put in its place: the cloud save stays.
        Engine::Log::Warning("[CloudSaveService] No local save to upload; the cloud save is kept.");
        return;
    }
    auto [uploaded, snapshotId] = ApplyLocalDataToCloud();
    if (!uploaded) return;
    _hasPendingLocalUpload = false;
    // The data is already in the store, and just the synchronisation may have to wait. Asking
    // while one runs would be answered with false, and the working snapshot would not advance.
    if (!Syncing())
        SynchronizeAndAdvance(snapshotId, false);
    else
        _hasPendingLocalUpload = true; // sent when the running synchronisation ends
}

void CloudSaveService::ApplyCloudResolution(Engine::DateTime cloudSaveCreated, const std::vector<std::uint8_t>& cloudData)
{
    // A waiting upload would send the local save that has just lost.
    _hasPendingLocalUpload = false;
    try {
        auto bytes = cloudData;
        if (_saveDataManager) {
            // The cloud's id is passed twice so that the stored copy can be known as a restored
            // one: ApplyLocalDataToCloud looks for a snapshot id equal to its base.
            const std::string id = _cloudSaveMetaData ? _cloudSaveMetaData->SnapshotId : std::string();
            bytes = _saveDataManager->NormalizeSnapshot(cloudData, id, id, cloudSaveCreated);
        }
        // The handler writes the bytes over the local save. Without a handler, or when it returns
        // false, the method leaves before saving is disabled or a restart is asked for, and play
        // goes on with the local save.
        if (!HandleUpdatedCloudData || !HandleUpdatedCloudData(bytes)) {
            Engine::Log::Error("[CloudSaveService] The cloud save could not be stored; the local save is kept.");
            return;
        }
        // Disabled after the cloud copy is stored: until the restart the old progress is still in
        // memory, and another save would write it over that copy.
        Korrin::Saves::SaveSystem::SetDisabled(true);
        OnChanged.Raise();
    } catch (const std::exception& error) {
        // Restarting would meet the same data again on every start.
        Engine::Log::Exception(error, "[CloudSaveService] The cloud save can't be used; the local save is kept");
        return;
    }
    // Reached on success alone. From here on cloud changes, resolutions and flushes are ignored
    // while the posted restart is waiting.
    _restartRequested = true;
    // On the main loop: the restart disposes this service.
    if (_onCloudSaveDataChanged) Engine::Runtime::Current().Post(_onCloudSaveDataChanged);
}

} // namespace DragRacing::Services::MobileGameServices
