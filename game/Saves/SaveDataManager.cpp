/*
 * Gathers the game's progress from the registered services into one shared record, queues it with
 * the settings and slot records for a background writer, and reads it back at start-up. The last
 * published shared record lives in the application locator and is the base for the next one: it
 * supplies the snapshot ids and any section whose service isn't registered. A save hands its ids
 * to the record builder through the pending fields, which are set just before the records are
 * built and cleared right after. The snapshot methods restamp the bytes of the cached record
 * instead of gathering progress again.
 */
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
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/Services/SeasonRuntimeService.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Saves/AccountSaveSections.h"
#include "game/Services/FeaturedShopOfferProvider.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/Services/RedeemCodeService.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Users/IUsersService.h"
#include "game/Settings/ZorvaneSettings.h"

namespace DragRacing::Saves {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::Saves::SAVE_SLOT_SHARED;

// Without a running runtime the path is the relative folder "Save".
std::filesystem::path DefaultFolder()
{
    auto* runtime = Engine::Runtime::TryCurrent();
    return std::filesystem::path(runtime ? runtime->PersistentDataPath : std::string()) / "Save";
}

} // namespace

SaveDataManager::SaveDataManager() : SaveDataManager(DefaultFolder()) {}

// The shared and slot repositories are each held twice: under the inherited pointer the base class
// works with, and under the concrete type, which this class needs for backups, raw bytes and the
// protection check. Both pointers must name the same object, or the checks here would look at a
// repository that the saves don't use.
SaveDataManager::SaveDataManager(std::filesystem::path folder) : _folder(std::move(folder))
{
    _settingsRepository = std::make_shared<Korrin::Saves::SaveDataPreferencesRepository<SettingsRecord>>();
    _sharedRepository = std::make_shared<SharedRepository>(_folder.string());
    _sharedRepository->MinimumVersion = MinimumSharedVersion;
    _slotSharedRepository = _sharedRepository;
    _slotFileRepository = std::make_shared<SlotRepository>(_folder.string());
    // One writer for both files, so they land in the order they were saved.
    _writer = std::make_shared<Engine::BackgroundFileWriter>();
    _sharedRepository->WriteThrough(_writer);
    _slotFileRepository->WriteThrough(_writer);
    _slotRepository = _slotFileRepository;
}

// Removes the dashes from a new GUID, so text such as "ab-cd-12" would become "abcd12".
std::string SaveDataManager::NewSnapshotId()
{
    auto text = Engine::Guid::NewGuidText();
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

// Reads the locator instead of a member, so publishing another record there changes what the next
// save builds on. Null until a record has been published.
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
    // An ordinary save keeps its snapshot id, and a new one is made when there is no record or its
    // id is missing or empty. A cached "a1" stays "a1" through any number of saves;
    // AdvanceWorkingSnapshot is what moves it on.
    auto current = CachedSharedSlotData();
    _pendingSnapshotId = current && current->SnapshotId && !current->SnapshotId->empty() ? *current->SnapshotId
                                                                                         : NewSnapshotId();
    _pendingBaseCloudSnapshotId = current ? current->BaseCloudSnapshotId.value_or(std::string()) : std::string();
    _pendingSaveCreated.reset();

    bool saved = false;
    try {
        // GetSlotSharedSaveData takes no arguments, so the ids reach it through the pending
        // fields.
        saved = SaveRecords(invokeCloudSave);
    } catch (...) {
        // Cleared on failure too: ids left behind would be stamped on a record requested later
        // outside a save, in place of the cached record's own.
        _pendingSnapshotId.reset();
        _pendingBaseCloudSnapshotId.reset();
        throw;
    }
    _pendingSnapshotId.reset();
    _pendingBaseCloudSnapshotId.reset();
    // The save's files go to the writer together, so they land in the same round. An ordinary
    // save's record is the one the next save builds on as soon as it is queued; a forced save
    // publishes only what reached the disk.
    _lastSaveTicket = _writer->Commit();
    // The wait is reached for a forced save whose records were built. If the disk write fails, the
    // record from before this save is published again, so the next save doesn't build on one that
    // never landed.
    if (invokeCloudSave && saved && !_writer->Wait()) {
        saved = false;
        Publish(current);
    }

    if (!saved) Engine::Log::Error("The game could not be saved; the previous save files are kept.");
    // With no published record or no cloud handler there is nothing to upload, and the result is
    // returned without making a backup.
    if (!CachedSharedSlotData() || !CloudSaveHandler) return saved;
    // Never upload or back up what did not reach the disk (or, for an ordinary save, what
    // could not be built and queued).
    if (!saved) return saved;
    CloudSaveHandler(invokeCloudSave, false);
    // A forced save has already waited for the writer here, so the backup is taken from a file
    // that is on the disk.
    if (invokeCloudSave) _sharedRepository->CreateBackup(SAVE_SLOT_SHARED, nullptr);
    return saved;
}

bool SaveDataManager::WaitForWrites()
{
    if (_writer->Wait()) return true;
    Engine::Log::Error("The game could not be saved; the previous save files are kept.");
    return false;
}

std::uint64_t SaveDataManager::LastSaveTicket() const { return _lastSaveTicket; }

// Tickets are compared by order, so a later written save covers the earlier ones: ticket 7 counts
// as written when the writer has reached 7 or 9, but not at 6.
bool SaveDataManager::IsWritten(std::uint64_t ticket) const { return _writer->WrittenThrough() >= ticket; }

// Stores the given bytes without building a record from the services. The callback writes to a
// local variable, so it has to run before the repository call returns; if it doesn't run, the
// answer is false.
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
    // The base record is the fallback: without registered game settings its values are returned
    // unchanged.
    auto record = AppSaveDataManager::GetSettingsSaveData();
    if (auto settings = AppServiceLocator::Instance().Get<Settings::ZorvaneSettings>(ServiceLocatorScope::Application)) {
        // While an ad has the game muted, the volumes from before the mute.
        record->SoundVolume = settings->SavedSoundVolume();
        record->MusicVolume = settings->SavedMusicVolume();
        record->Vibrations = settings->Vibrations();
        record->MPH = settings->MPH();
        record->DayCycle = settings->DayCycle();
    }
    return record;
}

std::shared_ptr<SharedRecord> SaveDataManager::GetSlotSharedSaveData()
{
    return CreateSlotSharedSaveData(_pendingSnapshotId, _pendingBaseCloudSnapshotId, _pendingSaveCreated);
}

std::shared_ptr<SlotRecord> SaveDataManager::GetSlotSaveData()
{
    // An empty record stands in when no slot has been loaded, so callers never get null.
    return SlotSaveData ? SlotSaveData : std::make_shared<SlotRecord>();
}

// Builds a new record without publishing or writing it. The cached record is the fallback
// throughout, and the account sections must be filled before the service sections, because the
// latter add pending payments to the wallet.
std::shared_ptr<SharedRecord> SaveDataManager::CreateSlotSharedSaveData(const std::optional<std::string>& snapshotId,
                                                                        const std::optional<std::string>& baseCloudSnapshotId,
                                                                        std::optional<Engine::DateTime> saveCreated)
{
    auto current = CachedSharedSlotData();
    auto record = std::make_shared<SharedRecord>();
    CurrentSlot = 0;
    record->CurrentSlot = 0;
    // A given id wins even when it is empty. With "a1" cached, passing "b2" gives "b2", passing no
    // value gives "a1", and passing an empty string gives an empty id. The base id follows the
    // same rule.
    record->SnapshotId = snapshotId ? *snapshotId : current && current->SnapshotId ? *current->SnapshotId : std::string();
    record->BaseCloudSnapshotId = baseCloudSnapshotId ? *baseCloudSnapshotId
                                  : current && current->BaseCloudSnapshotId ? *current->BaseCloudSnapshotId
                                                                            : std::string();
    // Without a given time the record keeps the one it was constructed with, not the cached
    // record's.
    if (saveCreated) record->SaveCreated = *saveCreated;

    // Each section from its owner when the owner is registered. A section whose owner is absent
    // (a save during start-up, before the owner has read it back, or an owner this build does
    // not have yet) keeps what the record last loaded or saved held, never a default over the
    // player's progress.
    auto& locator = AppServiceLocator::Instance();
    // The counters are copied into a map of their own, so later counting can't alter a record
    // already built. A cached record without a map yields an empty one, not null.
    if (auto analytics = locator.Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        record->AnalyticsCounters = std::make_shared<SharedRecord::CounterMap>(analytics->Counters());
    else if (current)
        record->AnalyticsCounters = std::make_shared<SharedRecord::CounterMap>(
            current->AnalyticsCounters ? *current->AnalyticsCounters : SharedRecord::CounterMap());
    if (auto featured = locator.Get<Services::FeaturedShopOfferProvider>(ServiceLocatorScope::Application))
        record->FeaturedShop = featured->GetSaveData();
    else if (current)
        record->FeaturedShop = current->FeaturedShop;
    // These sections are copied first and then overwritten by FillServiceSections where the owner
    // is registered. Run the other way round, the old values would replace the live ones.
    if (current) {
        record->TrophyRoad = current->TrophyRoad;
        record->DailyLogin = current->DailyLogin;
        record->Season = current->Season;
        record->FuelService = current->FuelService;
        record->OnlineTicketService = current->OnlineTicketService;
        record->RedeemCode = current->RedeemCode;
        record->DailySeasonQuests = current->DailySeasonQuests;
        record->WeeklySeasonQuests = current->WeeklySeasonQuests;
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
        // Sorted so that the same set of friends is stored in the same order, however the service
        // happens to list them.
        std::sort(record->UsersService.FriendIds.begin(), record->UsersService.FriendIds.end());
    } else if (current) {
        record->UsersService = current->UsersService;
    }
    return record;
}

// Expects a record that already holds the previous sections and a filled wallet, and replaces the
// sections whose owners are registered. A season service that returns no data leaves the copied
// season in place.
void SaveDataManager::FillServiceSections(SharedRecord& record) const
{
    auto& locator = AppServiceLocator::Instance();
    if (auto road = locator.Get<RewardSystems::TrophyRoad>(ServiceLocatorScope::Application)) record.TrophyRoad = road->GetSaveData();
    if (auto seasons = locator.Get<Services::SeasonRuntimeService>(ServiceLocatorScope::Application))
        if (auto season = seasons->GetSaveData()) record.Season = *season;
    if (auto daily = locator.Get<Quests::DailySeasonQuestsService>(ServiceLocatorScope::Application))
        record.DailySeasonQuests = daily->GetServiceSaveData();
    if (auto weekly = locator.Get<Quests::WeeklySeasonQuestsService>(ServiceLocatorScope::Application))
        record.WeeklySeasonQuests = weekly->GetServiceSaveData();
    if (auto login = locator.Get<RewardSystems::DailyLogin>(ServiceLocatorScope::Application)) record.DailyLogin = login->GetSaveData();
    if (auto fuel = locator.Get<Services::FuelService>(ServiceLocatorScope::Application)) record.FuelService = fuel->GetSaveData();
    auto tickets = locator.Get<Services::OnlineTicketService>(ServiceLocatorScope::Application);
    if (tickets) record.OnlineTicketService = tickets->GetSaveData();
    if (auto redeem = locator.Get<Services::RedeemCodeService>(ServiceLocatorScope::Application)) record.RedeemCode = redeem->GetSaveData();

    // A claim window still open holds something paid for: the save records the shop's payment
    // as still in the wallet and a ticket or booster refill's goods as granted, so a restart
    // finds the money or the goods, never neither. Only over a wallet read from the live account.
    if (!locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application)) return;
    std::vector<Korrin::RPG::Items::ItemFactoryData> pending;
    if (auto shop = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application)) {
        // A paid pack waits in the pending grants, which the next start shows in its claim window.
        const bool carried = locator.Get<Services::RedeemCodeService>(ServiceLocatorScope::Application) != nullptr;
        if (carried)
            for (auto id : shop->GetPendingPackIds()) record.RedeemCode.PendingPacks.push_back(id);
        pending = shop->GetPendingPayments(carried);
    }
    if (tickets)
        for (const auto& item : tickets->GetPendingTickets()) pending.push_back(item);
    if (auto daily = locator.Get<Quests::DailySeasonQuestsService>(ServiceLocatorScope::Application))
        for (const auto& item : daily->GetPendingBoosters()) pending.push_back(item);
    // Entries match by item id alone; rarity and level play no part in finding one. A wallet with
    // 300 of an item and a pending 200 is saved as 500. An item not in the wallet gets a new
    // entry, which later pending entries of the same item then find, so two of 50 end as one of
    // 100. Entries without an item or with no positive amount are skipped.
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

// Writes the wallet, tags and counters from the live account, or copies all three from the cached
// record while no account is registered. With neither, the sections stay empty.
void SaveDataManager::FillAccountSections(SharedRecord& record, const SharedRecord* current) const
{
    auto actor = AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    if (!actor) {
        // Not restored yet: the saved wallet, flags and counters (unknown entries included) go back as they came.
        if (current) {
            // The copied sections already contain the unknown entries saved earlier, so this path
            // returns before WriteCarried, which would add them a second time.
            record.AccountInventory = current->AccountInventory;
            record.AccountTags = current->AccountTags;
            record.AccountAttributes = current->AccountAttributes;
        }
        return;
    }
    if (auto* inventory = actor->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>())
        AccountSaveSections::WriteInventory(*inventory, record);
    if (auto* tags = actor->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>()) AccountSaveSections::WriteTags(*tags, record);
    if (auto* attributes = actor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>())
        AccountSaveSections::WriteAttributes(*attributes, record);
    // Comes after the known entries, so that the record holds both what the account has and what
    // it couldn't take.
    AccountSaveSections::WriteCarried(_carried, record);
}

// ---- loading ----

void SaveDataManager::Load(Callback callback, bool loadSlotData)
{
    // The follow-up work sits in the completion callback because it needs the shared record's load
    // result. It captures this object, which must therefore live until loading has finished.
    AppSaveDataManager::Load(
        [this, callback, loadSlotData] {
            // The slot file is written at every save: one that can't be used is set aside first.
            if (!loadSlotData) _slotFileRepository->Load(CurrentSlot, nullptr);
            // Only a file that was read whole, with nothing after it, becomes the backup (and
            // only when the backup differs).
            if (_sharedRepository->LoadedCleanFromMain(SAVE_SLOT_SHARED))
                _sharedRepository->CreateBackup(SAVE_SLOT_SHARED, nullptr);
            // Called last, so the caller continues with the slot check done and the backup already
            // decided. Start-up relies on this call to end its waiting loop.
            if (callback) callback();
        },
        loadSlotData);
}

void SaveDataManager::LoadSlotSharedData(Callback callback)
{
    // What the last restore could not apply belongs to the record it came from, not to this one.
    _carried = {};
    // The carried entries are cleared before the new record arrives, and CarryForward sets them
    // again once that record is restored. Old ones left in place would be written into the new
    // record by the next save with a live account.
    AppSaveDataManager::LoadSlotSharedData(callback);
}

// ---- cloud lineage ----

bool SaveDataManager::EnsureWorkingSnapshot()
{
    // Makes sure the cached record has a snapshot id. False means there is no record or no bytes
    // to stamp. True means the record in memory has an id, not that the file was written, since
    // the result of that write isn't passed on.
    auto record = CachedSharedSlotData();
    auto bytes = CachedSharedSlotRawData();
    if (!record || !bytes || bytes->empty()) return false;
    if (record->SnapshotId && !record->SnapshotId->empty()) return true;
    SaveNormalizedSharedSnapshot(record, *bytes, NewSnapshotId(), record->BaseCloudSnapshotId.value_or(std::string()));
    return true;
}

void SaveDataManager::AdvanceWorkingSnapshot(const std::string& confirmedCloudSnapshotId)
{
    // Starts a new working snapshot on top of the one the cloud confirmed. If "b2", based on "a1",
    // is confirmed, the record gets a new id such as "c3" with "b2" as its base. An empty
    // confirmed id changes nothing.
    auto record = CachedSharedSlotData();
    auto bytes = CachedSharedSlotRawData();
    if (!record || !bytes || bytes->empty() || confirmedCloudSnapshotId.empty()) return;
    SaveNormalizedSharedSnapshot(record, *bytes, NewSnapshotId(), confirmedCloudSnapshotId);
}

// Puts new ids on the last saved bytes, so progress made since that save isn't included and the
// stored creation time stays.
void SaveDataManager::SaveNormalizedSharedSnapshot(const std::shared_ptr<SharedRecord>& record,
                                                   const std::vector<std::uint8_t>& bytes,
                                                   const std::string& snapshotId, const std::string& baseCloudSnapshotId)
{
    // The record in memory takes the ids even when the file is protected, so the next record built
    // from it carries the new lineage.
    record->SnapshotId = snapshotId;
    record->BaseCloudSnapshotId = baseCloudSnapshotId;
    if (SharedSaveProtected()) return;
    // Copied first: normalising reads the bytes the repository is about to replace.
    std::vector<std::uint8_t> copy = bytes;
    Save(NormalizeSnapshot(copy, snapshotId, baseCloudSnapshotId, std::nullopt));
}

// Both ids count as given here, even when empty, so neither falls back to the cached record's. The
// bytes are taken once, and later changes to the record don't reach them.
PreparedSharedSlotSnapshot SaveDataManager::PrepareSharedSlotSnapshot(const std::string& snapshotId,
                                                                      const std::string& baseCloudSnapshotId,
                                                                      std::optional<Engine::DateTime> saveCreated)
{
    PreparedSharedSlotSnapshot prepared;
    prepared.SaveData = CreateSlotSharedSaveData(snapshotId, baseCloudSnapshotId, saveCreated);
    prepared.RawData = prepared.SaveData->Serialize();
    return prepared;
}

// Reads the bytes into a temporary record, replaces the chosen fields and writes it out again; the
// cached record isn't touched. The two ids treat empty text differently: an empty snapshot id
// keeps the stored one, while an empty base id erases the stored base, and passing no base keeps
// it.
std::vector<std::uint8_t> SaveDataManager::NormalizeSnapshot(const std::vector<std::uint8_t>& bytes,
                                                             const std::string& snapshotId,
                                                             const std::optional<std::string>& baseCloudSnapshotId,
                                                             std::optional<Engine::DateTime> saveCreated)
{
    // Empty input comes back unchanged, since there is no record to read from it.
    if (bytes.empty()) return bytes;
    SharedRecord record;
    record.Load(bytes);
    if (!snapshotId.empty()) record.SnapshotId = snapshotId;
    if (baseCloudSnapshotId) record.BaseCloudSnapshotId = *baseCloudSnapshotId;
    if (saveCreated) record.SaveCreated = *saveCreated;
    return record.Serialize();
}

} // namespace DragRacing::Saves
