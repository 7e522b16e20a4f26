#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/Applications/AppSaveDataManager.h"
#include "framework/Saves/SaveDataBinaryRepository.h"
#include "game/Saves/CarriedAccountEntries.h"
#include "game/Saves/IZorvaneISettingsSaveProvider.h"
#include "game/Saves/PreparedSharedSlotSnapshot.h"
#include "game/Saves/SlotSaveData.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Settings/ZorvaneSettingsSaveData.h"

namespace DragRacing::Saves {

// The record types under names that the manager's inherited fields don't hide.
using SharedRecord = SlotSharedSaveData;
using SlotRecord = SlotSaveData;
using SettingsRecord = Settings::ZorvaneSettingsSaveData;

// The game's save manager: the settings as JSON in the preferences store, the shared record as
// "Save/Shared.data" with its copy "Shared_backup.data", and "Save/SLOT_0.data". One save
// builds a fresh shared record from every registered service and writes the three records; a
// section whose owner is not registered keeps what the last loaded or saved record held.
//
// Progress is never written over a file that could not be read: a damaged, too old or newer
// "Shared.data" (or "SLOT_0.data") is set aside under a name saying why and the backup tried.
// One read past damage inside a record (a quest state that can't be read) is kept as a copy,
// gives way to a whole backup and never becomes the backup.
class SaveDataManager final
    : public Korrin::Applications::AppSaveDataManager<SettingsRecord, SharedRecord, SlotRecord>,
      public IZorvaneISettingsSaveProvider {
public:
    using SharedRepository = Korrin::Saves::SaveDataBinaryRepository<SharedRecord>;
    using SlotRepository = Korrin::Saves::SaveDataBinaryRepository<SlotRecord>;
    // Older shared saves are not read as progress.
    static constexpr std::int32_t MinimumSharedVersion = 2;

    // Under the runtime's persistent data folder.
    SaveDataManager();
    explicit SaveDataManager(std::filesystem::path folder);

    // Set when the cloud save connects: its upload (sync, ignoreUser).
    std::function<void(bool, bool)> CloudSaveHandler;

    std::shared_ptr<SharedRecord> CachedSharedSlotData() const;
    std::shared_ptr<const std::vector<std::uint8_t>> CachedSharedSlotRawData() const;

    // Builds every record here and queues their bytes for the writer thread; a forced save
    // (invokeCloudSave) also waits until they are on the disk before the upload and the backup.
    bool Save(bool invokeCloudSave) override;
    bool WaitForWrites() override;
    // The last save's ticket, and whether the save holding it is on the disk: "saved" as a
    // player would be told.
    std::uint64_t LastSaveTicket() const;
    bool IsWritten(std::uint64_t ticket) const;
    void Load(Callback callback, bool loadSlotData) override;
    // The bytes as they are to "Shared.data" (cloud data stored locally).
    bool Save(const std::vector<std::uint8_t>& bytes);
    void Delete();
    void DeleteBackup();

    bool EnsureWorkingSnapshot();
    void AdvanceWorkingSnapshot(const std::string& confirmedCloudSnapshotId);
    PreparedSharedSlotSnapshot PrepareSharedSlotSnapshot(const std::string& snapshotId,
                                                         const std::string& baseCloudSnapshotId,
                                                         std::optional<Engine::DateTime> saveCreated);
    std::vector<std::uint8_t> NormalizeSnapshot(const std::vector<std::uint8_t>& bytes, const std::string& snapshotId,
                                                 const std::optional<std::string>& baseCloudSnapshotId,
                                                 std::optional<Engine::DateTime> saveCreated);

    std::shared_ptr<SettingsRecord> GetSettingsSaveData() override;
    std::shared_ptr<Korrin::Saves::BaseAppSettingsSaveData> GetAppSettingsSaveData() override { return SettingsSaveData; }
    std::shared_ptr<SharedRecord> GetSlotSharedSaveData() override;
    std::shared_ptr<SlotRecord> GetSlotSaveData() override;
    std::shared_ptr<SharedRecord> CreateSlotSharedSaveData(const std::optional<std::string>& snapshotId,
                                                                 const std::optional<std::string>& baseCloudSnapshotId,
                                                                 std::optional<Engine::DateTime> saveCreated);

    void LoadSlotSharedData(Callback callback) override;

    // True while "Shared.data" must not be replaced this run: it could be neither read nor
    // moved aside.
    bool SharedSaveProtected() const { return _sharedRepository->MainFileKept(Korrin::Saves::SAVE_SLOT_SHARED); }
    // Account entries the restore could not apply; written back at every save.
    void CarryForward(CarriedAccountEntries entries) { _carried = std::move(entries); }
    const CarriedAccountEntries& Carried() const { return _carried; }

    static std::string NewSnapshotId();

protected:
    bool SharedWritesAllowed() const override { return !SharedSaveProtected(); }

private:
    void SaveNormalizedSharedSnapshot(const std::shared_ptr<SharedRecord>& record,
                                      const std::vector<std::uint8_t>& bytes, const std::string& snapshotId,
                                      const std::string& baseCloudSnapshotId);
    void FillAccountSections(SharedRecord& record, const SharedRecord* current) const;
    // The sections of the services this build has, from the registered owners.
    void FillServiceSections(SharedRecord& record) const;

    std::filesystem::path _folder;
    std::shared_ptr<Engine::BackgroundFileWriter> _writer;
    std::uint64_t _lastSaveTicket = 0;
    std::shared_ptr<SharedRepository> _sharedRepository;
    std::shared_ptr<SlotRepository> _slotFileRepository;
    std::optional<std::string> _pendingSnapshotId;
    std::optional<std::string> _pendingBaseCloudSnapshotId;
    std::optional<Engine::DateTime> _pendingSaveCreated;
    CarriedAccountEntries _carried;
};

} // namespace DragRacing::Saves
