#include "game/Saves/SaveDataManager.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/io/Guid.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/Saves/SaveDataPreferencesRepository.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::Saves {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Saves::SAVE_SLOT_SHARED;

std::filesystem::path DefaultFolder()
{
    auto* runtime = Engine::Runtime::TryCurrent();
    return std::filesystem::path(runtime ? runtime->PersistentDataPath : std::string()) / "Save";
}

} // namespace

SaveDataManager::SaveDataManager() : SaveDataManager(DefaultFolder()) {}

SaveDataManager::SaveDataManager(std::filesystem::path folder) : _folder(std::move(folder))
{
    _settingsRepository = std::make_shared<Korrin::Saves::SaveDataPreferencesRepository<SettingsRecord>>();
    _sharedRepository = std::make_shared<SharedRepository>(_folder.string());
    _slotSharedRepository = _sharedRepository;
    _slotRepository = std::make_shared<Korrin::Saves::SaveDataBinaryRepository<SlotRecord>>(_folder.string());
}

std::string SaveDataManager::NewSnapshotId()
{
    auto text = Engine::Guid::NewGuidText();
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

std::shared_ptr<SharedRecord> SaveDataManager::CachedSharedSlotData() const
{
    return AppServiceLocator::Instance().Get<SharedRecord>(ServiceLocatorScope::Application);
}

std::shared_ptr<const std::vector<std::uint8_t>> SaveDataManager::CachedSharedSlotRawData() const
{
    return _sharedRepository->CachedRawData();
}

// ---- saving ----

bool SaveDataManager::Save(bool invokeCloudSave)
{
    auto current = CachedSharedSlotData();
    _pendingSnapshotId = current && current->SnapshotId && !current->SnapshotId->empty() ? *current->SnapshotId
                                                                                         : NewSnapshotId();
    _pendingBaseCloudSnapshotId = current ? current->BaseCloudSnapshotId.value_or(std::string()) : std::string();
    _pendingSaveCreated.reset();

    bool saved = false;
    try {
        saved = SaveRecords(invokeCloudSave);
    } catch (...) {
        _pendingSnapshotId.reset();
        _pendingBaseCloudSnapshotId.reset();
        throw;
    }
    _pendingSnapshotId.reset();
    _pendingBaseCloudSnapshotId.reset();

    if (!saved) Engine::Log::Error("The game could not be saved; the previous save files are kept.");
    if (!CachedSharedSlotData() || !CloudSaveHandler) return saved;
    // Never upload or back up what did not reach the disk.
    if (!saved) return saved;
    CloudSaveHandler(invokeCloudSave, false);
    if (invokeCloudSave) _sharedRepository->CreateBackup(SAVE_SLOT_SHARED, nullptr);
    return saved;
}

bool SaveDataManager::Save(const std::vector<std::uint8_t>& bytes)
{
    bool saved = false;
    _sharedRepository->Save(SAVE_SLOT_SHARED, std::optional<std::vector<std::uint8_t>>(bytes), [&saved](bool ok) { saved = ok; });
    return saved;
}

void SaveDataManager::Delete() { _sharedRepository->Delete(SAVE_SLOT_SHARED, nullptr); }

void SaveDataManager::DeleteBackup() { _sharedRepository->DeleteBackup(SAVE_SLOT_SHARED, nullptr); }

std::shared_ptr<SettingsRecord> SaveDataManager::GetSettingsSaveData()
{
    // The game's own settings (speed unit, day cycle) join when their service exists.
    return AppSaveDataManager::GetSettingsSaveData();
}

std::shared_ptr<SharedRecord> SaveDataManager::GetSlotSharedSaveData()
{
    return CreateSlotSharedSaveData(_pendingSnapshotId, _pendingBaseCloudSnapshotId, _pendingSaveCreated);
}

std::shared_ptr<SlotRecord> SaveDataManager::GetSlotSaveData()
{
    return SlotSaveData ? SlotSaveData : std::make_shared<SlotRecord>();
}

std::shared_ptr<SharedRecord> SaveDataManager::CreateSlotSharedSaveData(const std::optional<std::string>& snapshotId,
                                                                        const std::optional<std::string>& baseCloudSnapshotId,
                                                                        std::optional<Engine::DateTime> saveCreated)
{
    auto current = CachedSharedSlotData();
    auto record = std::make_shared<SharedRecord>();
    CurrentSlot = 0;
    record->CurrentSlot = 0;
    record->SnapshotId = snapshotId ? *snapshotId : current && current->SnapshotId ? *current->SnapshotId : std::string();
    record->BaseCloudSnapshotId = baseCloudSnapshotId ? *baseCloudSnapshotId
                                  : current && current->BaseCloudSnapshotId ? *current->BaseCloudSnapshotId
                                                                            : std::string();
    if (saveCreated) record->SaveCreated = *saveCreated;

    // Each section from its owner when the owner is registered. A section whose owner is absent
    // (a save during start-up, before the owner has read it back, or an owner this build does
    // not have yet) keeps what the record last loaded or saved held, never a default over the
    // player's progress. The analytics counters, daily login, season, redeem codes, quests and
    // featured shop have no owner here yet.
    if (current) {
        record->AnalyticsCounters = std::make_shared<SharedRecord::CounterMap>(
            current->AnalyticsCounters ? *current->AnalyticsCounters : SharedRecord::CounterMap());
        record->TrophyRoad = current->TrophyRoad;
        record->DailyLogin = current->DailyLogin;
        record->Season = current->Season;
        record->FuelService = current->FuelService;
        record->OnlineTicketService = current->OnlineTicketService;
        record->RedeemCode = current->RedeemCode;
        record->DailySeasonQuests = current->DailySeasonQuests;
        record->WeeklySeasonQuests = current->WeeklySeasonQuests;
        record->FeaturedShop = current->FeaturedShop;
    }
    FillAccountSections(*record, current.get());
    FillServiceSections(*record);
    if (auto online = AppServiceLocator::Instance().Get<Services::Online::OnlineService>(ServiceLocatorScope::Application)) {
        if (auto data = online->GetSaveData()) record->OnlineService = *data;
    } else if (current) {
        record->OnlineService = current->OnlineService;
    }
    if (auto garage = AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application))
        record->Garage = garage->GetSaveData();
    else if (current)
        record->Garage = current->Garage;
    if (auto users = AppServiceLocator::Instance().Get<Users::IUsersService>(ServiceLocatorScope::Application)) {
        const auto& friends = users->FriendList();
        record->UsersService.FriendIds.assign(friends.begin(), friends.end());
        std::sort(record->UsersService.FriendIds.begin(), record->UsersService.FriendIds.end());
    } else if (current) {
        record->UsersService = current->UsersService;
    }
    return record;
}

void SaveDataManager::FillServiceSections(SharedRecord& record) const
{
    auto& locator = AppServiceLocator::Instance();
    if (auto road = locator.Get<RewardSystems::TrophyRoad>(ServiceLocatorScope::Application)) record.TrophyRoad = road->GetSaveData();
    if (auto fuel = locator.Get<Services::FuelService>(ServiceLocatorScope::Application)) record.FuelService = fuel->GetSaveData();
    auto tickets = locator.Get<Services::OnlineTicketService>(ServiceLocatorScope::Application);
    if (tickets) record.OnlineTicketService = tickets->GetSaveData();

    // A claim window still open holds something paid for: the save records the shop's payment
    // as still in the wallet and a ticket refill's tickets as granted, so a restart finds the
    // money or the goods, never neither. Only over a wallet read from the live account.
    if (!locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application)) return;
    std::vector<Korrin::RPG::Items::ItemFactoryData> pending;
    if (auto shop = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application)) pending = shop->GetPendingPayments();
    if (tickets)
        for (const auto& item : tickets->GetPendingTickets()) pending.push_back(item);
    for (const auto& item : pending) {
        if (!item.ItemEntity || !(item.Amount > 0)) continue;
        auto held = std::find_if(record.AccountInventory.begin(), record.AccountInventory.end(),
                                 [&](const Korrin::RPG::Items::ItemSaveData& saved) { return saved.ItemEntityID == item.ItemEntity->ID(); });
        if (held != record.AccountInventory.end()) {
            held->Amount += item.Amount;
        } else {
            record.AccountInventory.push_back({item.ItemEntity->ID(),
                                               item.Rarity ? std::optional<std::int32_t>(item.Rarity->ID()) : std::nullopt,
                                               item.Level, item.Amount});
        }
    }
}

void SaveDataManager::FillAccountSections(SharedRecord& record, const SharedRecord* current) const
{
    auto actor = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    if (!actor) {
        // Not restored yet: the saved wallet, flags and counters (unknown entries included) go back as they came.
        if (current) {
            record.AccountInventory = current->AccountInventory;
            record.AccountTags = current->AccountTags;
            record.AccountAttributes = current->AccountAttributes;
        }
        return;
    }
    if (auto* inventory = actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>())
        record.AccountInventory = inventory->GetSaveData();
    if (auto* tags = actor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>())
        for (const auto& [tag, count] : tags->GetAllTags())
            if (tag) record.AccountTags.emplace(tag->ID(), count);
    if (auto* attributes = actor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>())
        for (const auto& attribute : attributes->Attributes())
            if (attribute && attribute->AttributeEntity())
                record.AccountAttributes.emplace(attribute->AttributeEntity()->ID(), attribute->BaseValue());

    // What the content no longer knows goes back as it came.
    record.AccountInventory.insert(record.AccountInventory.end(), _carried.Inventory.begin(), _carried.Inventory.end());
    for (const auto& entry : _carried.Tags) record.AccountTags.insert(entry);
    for (const auto& entry : _carried.Attributes) record.AccountAttributes.insert(entry);
}

// ---- loading ----

void SaveDataManager::Load(Callback callback, bool loadSlotData)
{
    AppSaveDataManager::Load(
        [this, callback] {
            // Only a file that was read whole becomes the backup.
            if (_loadedFromMain) _sharedRepository->CreateBackup(SAVE_SLOT_SHARED, nullptr);
            if (callback) callback();
        },
        loadSlotData);
}

void SaveDataManager::LoadSlotSharedData(Callback callback)
{
    _loadedFromMain = false;
    _sharedSaveProtected = false;
    // What the last restore could not apply belongs to the record it came from, not to this one.
    _carried = {};

    auto main = LoadCandidate(false);
    std::shared_ptr<SharedRecord> loaded;
    switch (main.outcome) {
    case LoadOutcome::Missing:
        break;
    case LoadOutcome::Loaded:
        loaded = main.record;
        _loadedFromMain = true;
        break;
    case LoadOutcome::Newer:
        _sharedSaveProtected = true;
        Engine::Log::Error("\"Shared.data\" was written by a newer version of the game. It is kept as it is, and this "
                           "run starts without it and will not save over it.");
        break;
    case LoadOutcome::Damaged:
    case LoadOutcome::Unreadable: {
        if (!MoveAside(_sharedRepository->GetFileName(SAVE_SLOT_SHARED, false))) {
            // The only copy we could not read stays where it is, untouched.
            _sharedSaveProtected = true;
            Engine::Log::Error("\"Shared.data\" can't be read or moved aside; this run will not save over it.");
        }
        auto backup = LoadCandidate(true);
        if (backup.outcome == LoadOutcome::Loaded) {
            loaded = backup.record;
            Engine::Log::Warning("\"Shared.data\" was damaged; the progress of \"Shared_backup.data\" is restored.");
        } else if (backup.outcome == LoadOutcome::Newer) {
            _sharedSaveProtected = true;
            Engine::Log::Error("\"Shared_backup.data\" was written by a newer version of the game; this run starts "
                               "without a save and will not save over it.");
        } else {
            if (backup.outcome != LoadOutcome::Missing) MoveAside(_sharedRepository->GetFileName(SAVE_SLOT_SHARED, true));
            Engine::Log::Error("\"Shared.data\" was damaged and no good backup exists; the game starts fresh. The "
                               "damaged files are kept beside the save.");
        }
        break;
    }
    }
    SetLoadedShared(loaded);
    if (callback) callback();
}

SaveDataManager::Candidate SaveDataManager::LoadCandidate(bool backup)
{
    auto fileName = _sharedRepository->GetFileName(SAVE_SLOT_SHARED, backup);
    auto& storage = _sharedRepository->Storage();
    Candidate candidate;
    if (!storage.Exists(fileName)) return candidate;

    std::unique_ptr<SharedRecord> record;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
    if (storage.TryLoad<SharedRecord>(fileName, record, bytes) && record) {
        candidate.outcome = LoadOutcome::Loaded;
        candidate.record = std::move(record);
        return candidate;
    }
    auto raw = storage.CachedRawData();
    if (!raw) {
        candidate.outcome = LoadOutcome::Unreadable;
        return candidate;
    }
    auto version = SharedRecord::PeekVersion(*raw);
    candidate.outcome = version && *version > SharedRecord::SERIALIZE_VERSION ? LoadOutcome::Newer : LoadOutcome::Damaged;
    return candidate;
}

bool SaveDataManager::MoveAside(const std::string& fileName)
{
    auto source = _folder / fileName;
    auto stem = source.stem().string();
    auto stamp = Engine::Time::UtcNow().ToString("yyyyMMdd_HHmmss");
    std::error_code error;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = stem;
        name += "_damaged_";
        name += stamp;
        if (attempt) {
            name += '_';
            name += std::to_string(attempt);
        }
        name += ".data";
        auto target = _folder / name;
        if (std::filesystem::exists(target, error)) continue;
        std::filesystem::rename(source, target, error);
        if (!error) {
            Engine::Log::Warning("The damaged \"" + fileName + "\" is kept as \"" + name + "\".");
            return true;
        }
        break;
    }
    Engine::Log::Error("\"" + fileName + "\" could not be moved aside: " + error.message());
    return false;
}

// ---- cloud lineage ----

bool SaveDataManager::EnsureWorkingSnapshot()
{
    auto record = CachedSharedSlotData();
    auto bytes = CachedSharedSlotRawData();
    if (!record || !bytes || bytes->empty()) return false;
    if (record->SnapshotId && !record->SnapshotId->empty()) return true;
    SaveNormalizedSharedSnapshot(record, *bytes, NewSnapshotId(), record->BaseCloudSnapshotId.value_or(std::string()));
    return true;
}

void SaveDataManager::AdvanceWorkingSnapshot(const std::string& confirmedCloudSnapshotId)
{
    auto record = CachedSharedSlotData();
    auto bytes = CachedSharedSlotRawData();
    if (!record || !bytes || bytes->empty() || confirmedCloudSnapshotId.empty()) return;
    SaveNormalizedSharedSnapshot(record, *bytes, NewSnapshotId(), confirmedCloudSnapshotId);
}

void SaveDataManager::SaveNormalizedSharedSnapshot(const std::shared_ptr<SharedRecord>& record,
                                                   const std::vector<std::uint8_t>& bytes,
                                                   const std::string& snapshotId, const std::string& baseCloudSnapshotId)
{
    record->SnapshotId = snapshotId;
    record->BaseCloudSnapshotId = baseCloudSnapshotId;
    if (_sharedSaveProtected) return;
    // Copied first: normalising reads the bytes the repository is about to replace.
    std::vector<std::uint8_t> copy = bytes;
    Save(NormalizeSnapshot(copy, snapshotId, baseCloudSnapshotId, std::nullopt));
}

PreparedSharedSlotSnapshot SaveDataManager::PrepareSharedSlotSnapshot(const std::string& snapshotId,
                                                                      const std::string& baseCloudSnapshotId,
                                                                      std::optional<Engine::DateTime> saveCreated)
{
    PreparedSharedSlotSnapshot prepared;
    prepared.SaveData = CreateSlotSharedSaveData(snapshotId, baseCloudSnapshotId, saveCreated);
    prepared.RawData = prepared.SaveData->Serialize();
    return prepared;
}

std::vector<std::uint8_t> SaveDataManager::NormalizeSnapshot(const std::vector<std::uint8_t>& bytes,
                                                             const std::string& snapshotId,
                                                             const std::optional<std::string>& baseCloudSnapshotId,
                                                             std::optional<Engine::DateTime> saveCreated)
{
    if (bytes.empty()) return bytes;
    SharedRecord record;
    record.Load(bytes);
    if (!snapshotId.empty()) record.SnapshotId = snapshotId;
    if (baseCloudSnapshotId) record.BaseCloudSnapshotId = *baseCloudSnapshotId;
    if (saveCreated) record.SaveCreated = *saveCreated;
    return record.Serialize();
}

} // namespace DragRacing::Saves
