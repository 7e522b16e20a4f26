/*
 * Runs SaveDataManager on real files in the fixture's data folder and checks what each load and
 * save leaves on disk, in the preferences and in the logs. The usual path is to place prepared
 * files, call Loaded() and then save. Save(false) only queues its write, so the files are looked
 * at after WaitForWrites(), while Save(true) waits for the disk itself. The last two tests drive
 * the start-up task with CountingCloud as the cloud save. The service locator and SaveSystem
 * outlive a single test, so their registrations are cleared.
 */
#include <csignal>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Storage/PreferencesStorage.h"
#include "framework/Core/Game.h"
#include "framework/Saves/SaveSystem.h"
#include "framework/Tasks/BaseTask.h"
#include "game/Saves/ICloudSaveConnection.h"
#include "game/Saves/InitializeSaveDataManager.h"
#include "game/Saves/SaveDataManager.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using DragRacing::Saves::SaveDataManager;
using DragRacing::Saves::SlotSharedSaveData;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
namespace fs = std::filesystem;

// A file that can't be opened gives an empty vector, not an error, so tests about whether a file
// is there ask fs::exists. The buffer iterator takes the raw bytes and skips no whitespace.
std::vector<std::uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Creates the folder first because tests place files before a manager exists. An existing file is
// replaced, and the stream closes on return, so the bytes are there for the next load.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The order of a directory listing is unspecified, so callers check the count before they use an
// entry. The folder must exist, or the iterator throws.
std::vector<fs::path> DamagedCopies(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find("_damaged_") != std::string::npos) found.push_back(entry.path());
    return found;
}

class SaveDataManagerTest : public Testing::EngineFixture {
protected:
    // Cleared before and after each test, so a cloud provider registered by one can't turn up in
    // the next.
    SaveDataManagerTest() { AppServiceLocator::Instance().Clear(); }
    ~SaveDataManagerTest() override { AppServiceLocator::Instance().Clear(); }

    fs::path Folder() const { return DataDir() / "Save"; }
    fs::path Main() const { return Folder() / "Shared.data"; }
    fs::path Backup() const { return Folder() / "Shared_backup.data"; }

    // The points serve as a marker: a test can tell from them which stored copy was loaded.
    static std::vector<std::uint8_t> RecordWithPoints(int points)
    {
        SlotSharedSaveData record;
        record.TrophyRoad.Points = points;
        return record.Serialize();
    }

    // Loads through a fresh manager, so what it holds comes from storage. The count is checked as
    // soon as Load returns: the callback must have run exactly once by then, as it refers to a
    // local variable.
    std::shared_ptr<SaveDataManager> Loaded()
    {
        auto manager = std::make_shared<SaveDataManager>();
        int calls = 0;
        manager->Load([&calls] { ++calls; }, false);
        EXPECT_EQ(calls, 1);
        return manager;
    }
};

TEST_F(SaveDataManagerTest, FirstRunHasNoSharedRecordAndTheFirstSaveWritesAllThree)
{
    auto manager = Loaded();
    EXPECT_EQ(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(manager->CachedSharedSlotData(), nullptr);

    EXPECT_TRUE(manager->Save(true));
    EXPECT_TRUE(fs::exists(Main()));
    EXPECT_TRUE(fs::exists(Folder() / "SLOT_0.data"));
    EXPECT_TRUE(Korrin::Storage::PreferencesStorage::HasKey("SLOT_-2"));
    // No cloud save connected: no backup, forced or not.
    EXPECT_FALSE(fs::exists(Backup()));
    auto saved = manager->CachedSharedSlotData();
    ASSERT_NE(saved, nullptr);
    // Saving gives the record a snapshot id of 32 characters; the check further down expects the
    // next save to keep it rather than make a new one.
    EXPECT_EQ(saved->SnapshotId->size(), 32u);

    // The next save keeps the lineage.
    EXPECT_TRUE(manager->Save(false) && manager->WaitForWrites());
    EXPECT_EQ(manager->CachedSharedSlotData()->SnapshotId, saved->SnapshotId);
}

TEST_F(SaveDataManagerTest, WithTheCloudConnectedOnlyAForcedSaveRefreshesTheBackup)
{
    auto manager = Loaded();
    std::vector<std::pair<bool, bool>> uploads;
    // Setting this handler is what makes the cloud count as connected here. It notes the arguments
    // of each call: the ordinary save hands over {false, false}, the forced one {true, false}.
    manager->CloudSaveHandler = [&uploads](bool sync, bool ignoreUser) { uploads.emplace_back(sync, ignoreUser); };

    ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
    // The upload is asked for on an ordinary save too, but the backup is left alone until a save
    // is forced.
    EXPECT_FALSE(fs::exists(Backup()));
    ASSERT_TRUE(manager->Save(true));
    EXPECT_EQ(ReadFile(Backup()), ReadFile(Main()));
    EXPECT_EQ(uploads, (std::vector<std::pair<bool, bool>>{{false, false}, {true, false}}));
}

// No cloud handler is set here, so the backup can only come from the load: a main file that reads
// well is copied over it.
TEST_F(SaveDataManagerTest, AGoodLoadRefreshesTheBackup)
{
    WriteFile(Main(), RecordWithPoints(40));
    auto manager = Loaded();
    ASSERT_NE(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(manager->SlotSharedSaveData->TrophyRoad.Points, 40);
    EXPECT_EQ(ReadFile(Backup()), ReadFile(Main()));
}

TEST_F(SaveDataManagerTest, TruncatedMainFileRestoresTheBackupsProgressAndKeepsBoth)
{
    auto good = RecordWithPoints(250);
    // Thirty bytes end the record just before the last of its four account counts: 16 bytes of
    // header, 2 for the empty ids and 12 for three counts. The points come later in the stream, so
    // the 250 below can only be the backup's.
    auto truncated = std::vector<std::uint8_t>(good.begin(), good.begin() + 30);
    WriteFile(Backup(), good);
    WriteFile(Main(), truncated);

    auto manager = Loaded();
    ASSERT_NE(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(manager->SlotSharedSaveData->TrophyRoad.Points, 250);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "Shared_backup.data"));

    // The damaged file is kept aside, never copied over the backup.
    auto damaged = DamagedCopies(Folder());
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(ReadFile(damaged[0]), truncated);
    EXPECT_EQ(ReadFile(Backup()), good);

    EXPECT_TRUE(manager->Save(false) && manager->WaitForWrites());
    // Reads the new main file with a separate record, to show that the save replaced the damaged
    // bytes with a complete stream. The backup stays as it was, since this save is not forced.
    SlotSharedSaveData written;
    written.Load(ReadFile(Main()));
    EXPECT_FALSE(written.IsEmpty);
    EXPECT_EQ(ReadFile(Backup()), good);
}

TEST_F(SaveDataManagerTest, WhenBothCopiesAreDamagedTheGameStartsFreshAndKeepsThem)
{
    // The main file has a whole version number, but the next number is cut after one byte. The
    // backup ends inside the version itself. Neither can be loaded, so both are set aside.
    WriteFile(Main(), {12, 0, 0, 0, 1});
    WriteFile(Backup(), {12, 0});

    auto manager = Loaded();
    EXPECT_EQ(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(DamagedCopies(Folder()).size(), 2u);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "starts without this save"));
}

TEST_F(SaveDataManagerTest, ANewerVersionFileIsSetAsideByteIdenticalAndNeverWrittenOver)
{
    auto newer = RecordWithPoints(999);
    // The version is little-endian and comes first, so changing one byte turns 13 into 14. This
    // has to stay above the newest version the game writes; once 14 is that version, the test
    // needs a higher number.
    newer[0] = 14;
    newer.push_back(0xAB); // what version 14 added
    WriteFile(Main(), newer);

    auto manager = Loaded();
    EXPECT_FALSE(manager->SharedSaveProtected());
    EXPECT_EQ(manager->SlotSharedSaveData, nullptr);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "newer version"));

    // This run plays and saves on; the newer file stays as it was, under a name that says so.
    EXPECT_TRUE(manager->Save(false) && manager->WaitForWrites());
    EXPECT_TRUE(manager->Save(true));
    std::vector<fs::path> kept;
    // The name starts with the version that was found, unlike the "_damaged_" copies, so a save
    // from a newer game can be told from a broken one.
    for (const auto& entry : fs::directory_iterator(Folder()))
        if (entry.path().filename().string().rfind("Shared_newer_v14_", 0) == 0) kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(kept[0]), newer);
    // With no cloud connected, the forced save above makes no backup, and the newer bytes were not
    // copied into one either.
    EXPECT_FALSE(fs::exists(Backup()));
}

TEST_F(SaveDataManagerTest, AWriteThatFailsPartWayLeavesThePreviousFileIntact)
{
    auto manager = Loaded();
    ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
    auto before = ReadFile(Main());
    auto registered = manager->CachedSharedSlotData();
    // A later save time, so the next save has new bytes to write.
    Driver().SetUtcNow(Engine::Time::UtcNow().AddSeconds(60));

    // Files may grow to 20 bytes only: the next write stops part way with EFBIG.
    rlimit old{};
    // The old limit and signal handler are kept because both belong to the whole process; leaving
    // them changed would make later tests fail on any file over 20 bytes.
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process. When it is ignored, the oversized write returns an
    // error that the manager can report.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    small.rlim_cur = 20;
    setrlimit(RLIMIT_FSIZE, &small);
    // An ordinary save only queues the write; the writer's failure is told when waited for.
    bool queued = manager->Save(false);
    bool written = manager->WaitForWrites();
    // The clock moves on again so that the forced save also has new bytes to write.
    Driver().SetUtcNow(Engine::Time::UtcNow().AddSeconds(60));
    // Taken after the queued write has failed and before the forced save, so the later comparison
    // shows the effect of the forced save alone.
    registered = manager->CachedSharedSlotData();
    // A forced save waits for the disk itself.
    bool saved = manager->Save(true);
    // Results are kept in variables and checked only after the limit is lifted, so a failed check
    // can't leave the test early with the limit still in force.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(queued);
    EXPECT_FALSE(written);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "could not be saved"));
    EXPECT_EQ(ReadFile(Main()), before);
    // What a forced save could not put on the disk is not published as saved.
    EXPECT_EQ(manager->CachedSharedSlotData(), registered);
    // A write that stopped part way must not leave a temporary file behind: whatever is in the
    // folder has to end in .data.
    for (const auto& entry : fs::directory_iterator(Folder()))
        EXPECT_TRUE(entry.path().extension() == ".data") << entry.path();
}

// A save before the owners have read their sections back (or with owners this build lacks)
// must not put defaults over the player's progress.
TEST_F(SaveDataManagerTest, SectionsWhoseOwnerIsAbsentAreWrittenBackAsLoaded)
{
    // The save time is part of the stream, so the clock is set to make the prepared record and the
    // manager's save carry the same one. Without this the byte comparison at the end could fail on
    // the time alone.
    Driver().SetUtcNow(Engine::DateTime(2026, 12, 26, 8, 30, 0, 0, Engine::DateTimeKind::Utc));
    SlotSharedSaveData record;
    // With an id already present, the comparison also checks that the save keeps it.
    record.SnapshotId = "0123456789abcdef0123456789abcdef";
    record.BaseCloudSnapshotId = "cloud-1";
    record.AnalyticsCounters->emplace(DragRacing::Analytics::CounterID::RacesWon, 3);
    record.AccountInventory.push_back({7, 4, 0, 5.0f});
    record.AccountTags = {{12, 1}, {9999, 2}};
    record.AccountAttributes = {{140, 2.0f}};
    record.TrophyRoad.Points = 250;
    record.DailyLogin.LastLogin = Engine::DateTime(2026, 12, 25, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    record.FuelService.LastRefill = record.DailyLogin.LastLogin;
    record.UsersService.FriendIds = {3, 9};
    record.RedeemCode.UsedCodes->push_back("WELCOME");
    record.OnlineService.DeviceId = "device-id";
    record.Season.SeasonId = "S1";
    auto stream = record.Serialize();
    WriteFile(Main(), stream);

    auto manager = Loaded();
    ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
    // Comparing the whole file covers every section at once: a default written over any of the
    // values set above would change the bytes.
    EXPECT_EQ(ReadFile(Main()), stream);
}

TEST_F(SaveDataManagerTest, ACorruptSettingsRecordFallsBackToDefaultsAndTheSharedSaveStillLoads)
{
    // The text stops inside an open string, so it can't be parsed. Settings live in the
    // preferences and the shared record in its own file, so one being unreadable must not stop the
    // other from loading.
    Korrin::Storage::PreferencesStorage::SavetoString("SLOT_-2", "{\"SoundVolume\": [oops");
    WriteFile(Main(), RecordWithPoints(7));

    auto manager = Loaded();
    EXPECT_EQ(manager->SettingsSaveData, nullptr);
    ASSERT_NE(manager->SlotSharedSaveData, nullptr);
    EXPECT_EQ(manager->SlotSharedSaveData->TrophyRoad.Points, 7);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "SLOT_-2"));
}

TEST_F(SaveDataManagerTest, SettingsAreStoredAsJsonUnderTheSettingsSlotKey)
{
    auto manager = Loaded();
    ASSERT_TRUE(manager->Save(false) && manager->WaitForWrites());
    auto text = Korrin::Storage::PreferencesStorage::LoadFromString("SLOT_-2");
    ASSERT_TRUE(text.has_value());
    auto json = nlohmann::json::parse(*text);
    EXPECT_EQ(json.at("DayCycle"), true);
    EXPECT_EQ(json.at("MPH"), false);
    EXPECT_TRUE(json.contains("QualitySettings"));

    // A second manager has nothing in memory, so its settings must come from the stored text.
    auto reloaded = Loaded();
    ASSERT_NE(reloaded->SettingsSaveData, nullptr);
    EXPECT_TRUE(reloaded->SettingsSaveData->DayCycle);
}

} // namespace

TEST_F(SaveDataManagerTest, CloudBytesAreNotTakenAsStoredWhileTheMainFileCanBeNeitherReadNorSetAside)
{
    // A folder so deep that "Shared.data" fits in a path and no name to set it aside under does.
    const std::size_t length = 4075;
    fs::path folder = DataDir();
    while (length - folder.string().size() > 250) folder /= std::string(200, 'd');
    // Each 200-letter folder takes 201 characters with its slash and is added only while more than
    // 250 remain, so 50 to 250 are left here. The last name is thus 49 to 249 letters long, within
    // the usual limit of 255.
    folder /= std::string(length - folder.string().size() - 1, 'e');
    ASSERT_EQ(folder.string().size(), length);
    const std::vector<std::uint8_t> damaged = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2};
    WriteFile(folder / "Shared.data", damaged);
    SaveDataManager manager(folder);
    // Clears earlier messages so that the one checked next must come from this load.
    Logs().Clear();
    manager.Load(nullptr, false);
    ASSERT_TRUE(Logs().Contains("can't be moved aside"));

    // This overload takes a finished record as bytes. It must report failure, because accepting
    // the bytes would mean writing over a file that could not be kept.
    EXPECT_FALSE(manager.Save(RecordWithPoints(5)));
    EXPECT_EQ(ReadFile(folder / "Shared.data"), damaged);
    fs::remove_all(DataDir() / std::string(200, 'd'));
}

namespace {

// A cloud save that syncs by itself and notes each synchronisation asked of it.
class CountingCloud final : public DragRacing::Saves::ICloudSaveConnection, public DragRacing::Saves::ICloudSaveProvider {
public:
    // The setters do nothing: these tests look only at when a synchronisation is asked for and
    // when it is answered.
    void SetSaveGameStorage(std::shared_ptr<SaveDataManager>) override {}
    void SetHandleUpdatedCloudData(std::function<bool(const std::vector<std::uint8_t>&)>) override {}
    void SetDataToCloudSave(bool, bool) override {}
    bool SyncAutomatically() const override { return true; }
    void SetInitialSyncDone(bool) override {}
    bool IsSyncing() const override { return false; }
    void Synchronize(bool ignoreUser, std::function<void(bool)> callback) override
    {
        // Calls that ignore the user are left out of the count, but they are still answered below.
        if (!ignoreUser) ++resumeSyncs;
        // With holdAnswers set, the callback is parked so that a test can choose the moment of the
        // answer. Otherwise success is reported before Synchronize returns.
        if (holdAnswers) {
            held = std::move(callback);
        } else if (callback) {
            callback(true);
        }
    }
    std::shared_ptr<DragRacing::Saves::ICloudSaveConnection> CloudSaveConnection() const override { return self.lock(); }

    // Has to be set right after creation, or CloudSaveConnection() returns null. It is weak
    // because a shared pointer to itself would keep the object alive for good.
    std::weak_ptr<CountingCloud> self;
    int resumeSyncs = 0;
    bool holdAnswers = false;
    std::function<void(bool)> held;
};

} // namespace

TEST_F(SaveDataManagerTest, TheStartUpsCloudSynchronisationCountsAsDoneOnlyOnceItAnswers)
{
    auto cloud = std::make_shared<CountingCloud>();
    cloud->self = cloud;
    cloud->holdAnswers = true;
    // Registered before the task runs, so that the task finds a provider when it looks for one.
    AppServiceLocator::Instance().Register<DragRacing::Saves::ICloudSaveProvider>(cloud, ServiceLocatorScope::Application);
    Engine::GameObject::Create("Game")->AddComponent<Korrin::Core::Game>();
    auto* task = Engine::GameObject::Create("InitializeSaveDataManager")->AddComponent<DragRacing::Saves::InitializeSaveDataManager>();
    task->LoadSaveData = false;
    task->Initialize();
    task->Activate();
    // The task must end although the answer is still held back: start-up doesn't wait for the
    // cloud. Calling an empty std::function would throw, so the callback is checked before it is
    // used.
    ASSERT_TRUE(Driver().StepUntil([task] { return task->State() != Korrin::Tasks::State::Inprogress; }, 10));
    ASSERT_TRUE(cloud->held);
    EXPECT_FALSE(task->CloudSaveSynchronized());
    cloud->held(true);
    EXPECT_TRUE(task->CloudSaveSynchronized());
    // Drops what the start-up registered with SaveSystem, so that the next test begins without it.
    Korrin::Saves::SaveSystem::UnregisterAll();
}

TEST_F(SaveDataManagerTest, OnlyAResumeAfterMoreThanAMinuteAwaySynchronisesTheCloudSave)
{
    auto cloud = std::make_shared<CountingCloud>();
    cloud->self = cloud;
    AppServiceLocator::Instance().Register<DragRacing::Saves::ICloudSaveProvider>(cloud, ServiceLocatorScope::Application);
    Engine::GameObject::Create("Game")->AddComponent<Korrin::Core::Game>();
    auto* task = Engine::GameObject::Create("InitializeSaveDataManager")->AddComponent<DragRacing::Saves::InitializeSaveDataManager>();
    task->LoadSaveData = false;
    task->Initialize();
    task->Activate();
    ASSERT_TRUE(Driver().StepUntil([task] { return task->State() != Korrin::Tasks::State::Inprogress; }, 10));
    // Here the cloud answers at once, so the start-up's synchronisation is over before the first
    // pause.
    EXPECT_TRUE(task->CloudSaveSynchronized()) << "the start-up's own synchronisation reported back";

    struct Case {
        int awaySeconds;
        int syncs;
    };
    // 59 seconds away gives no synchronisation and 90 gives one. 1200 still gives one, so the
    // count doesn't grow with the time away.
    const Case cases[] = {{30, 0}, {59, 0}, {90, 1}, {300, 1}, {1200, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        // Each case starts from zero, so calls from the start-up or an earlier case don't count.
        cloud->resumeSyncs = 0;
        Runtime().SendApplicationPause(true);
        Step();
        EXPECT_EQ(cloud->resumeSyncs, 0) << "going away syncs nothing";
        // The clock moves between pause and resume, with no step in between, so the whole jump
        // counts as time away.
        Driver().AdvanceUtc(Engine::TimeSpan::FromSeconds(c.awaySeconds));
        Runtime().SendApplicationPause(false);
        Step(2);
        EXPECT_EQ(cloud->resumeSyncs, c.syncs);
    }
    Korrin::Saves::SaveSystem::UnregisterAll();
}
