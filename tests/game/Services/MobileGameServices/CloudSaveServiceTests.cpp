/*
 * Runs the cloud save service against a scripted key-value store, with a real save manager writing
 * into the test's data folder. Start wires the two in both directions: a local save goes through
 * CloudSaveHandler to the service, and cloud bytes the service takes come back through the
 * updated-data handler into the manager. A synchronisation stays open until Settle finishes it, so
 * a test can act before the first report arrives. The application scope of the service locator and
 * the SaveSystem disabled flag outlive one Start, so a test that plays a restarted game clears or
 * resets them itself.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ScriptedCloudKeyValueStore.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Services/MobileGameServices/CloudSaveService.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing::Services::MobileGameServices;
using DragRacing::Saves::SaveDataManager;
using DragRacing::Saves::SlotSharedSaveData;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Store = Engine::ScriptedCloudKeyValueStore;

// One device: a save manager over the test's data folder, a cloud save over a scripted store
// whose cloud side the test can share or write.
class CloudSaveServiceTest : public Testing::EngineFixture {
protected:
    // The default argument is evaluated on each call, so a Start without a remote gets its own
    // empty cloud and shares nothing with an earlier one. The service is not handed the store, so
    // the store goes into PlatformServices first. The manager loads before the service sees it,
    // and Synchronize comes last, when both handlers are in place. The data folder is the same for
    // each Start in a test, so a second Start loads what the first one left on disk.
    void Start(std::shared_ptr<Store::Remote> remote = std::make_shared<Store::Remote>(), const std::string& user = "player")
    {
        store = std::make_shared<Store>(remote);
        store->UserId = user;
        Engine::PlatformServices::Current().SetCloudKeyValueStore(store);
        manager = std::make_shared<SaveDataManager>(DataDir() / "Save");
        AppServiceLocator::Instance().Register<SaveDataManager>(manager, ServiceLocatorScope::Application);
        manager->Load(nullptr, false);
        cloud = std::make_shared<CloudSaveService>("Meta", "Data", [this] { ++restarts; }, Engine::TimeSpan::FromMinutes(1));
        cloud->SetSaveGameStorage(manager);
        cloud->SetHandleUpdatedCloudData([this](const std::vector<std::uint8_t>& bytes) { return manager->Save(bytes); });
        // The handlers reach manager and cloud through the fixture at call time, so after another
        // Start they see the new objects.
        manager->CloudSaveHandler = [this](bool sync, bool ignoreUser) { cloud->SetDataToCloudSave(sync, ignoreUser); };
        cloud->Synchronize(true, nullptr);
    }
    // Finishes every waiting synchronisation and lets the reports arrive.
    void Settle()
    {
        // One finished synchronisation can lead to another, such as the upload that follows a
        // resolution. Each round therefore finishes what is waiting and then steps a frame for the
        // reports; ten rounds leave room for such chains.
        for (int i = 0; i < 10; ++i) {
            while (store->FinishSync(true)) {}
            Step();
        }
    }
    std::shared_ptr<Store> store;
    std::shared_ptr<SaveDataManager> manager;
    std::shared_ptr<CloudSaveService> cloud;
    int restarts = 0;
};

constexpr std::int32_t Newest = SlotSharedSaveData::SERIALIZE_VERSION;

// Builds the bytes of a save with a single inventory entry, whose Amount is the coins value the
// tests read back. For another version the finished bytes are patched instead of being written
// differently: the serialized form begins with the version, and just its first byte is replaced,
// so the version has to fit in one byte.
std::vector<std::uint8_t> CloudSave(float coins, std::int32_t version = Newest)
{
    SlotSharedSaveData record;
    record.SnapshotId = "cloudsnap";
    record.AccountInventory.push_back({1, 2, 0, coins});
    auto bytes = record.Serialize();
    if (version != Newest) bytes[0] = static_cast<std::uint8_t>(version);
    return bytes;
}

// Writes the two cloud entries another device would have left: the metadata as JSON text and the
// save as binary. The metadata version is a separate argument, so a test can make it disagree with
// the version inside the bytes. The snapshot id is the same as in CloudSave, because both entries
// describe one save.
void PutCloud(Store::Remote& remote, const std::vector<std::uint8_t>& bytes, std::int32_t metaVersion = Newest)
{
    CloudSaveMetaData meta;
    meta.SnapshotId = "cloudsnap";
    meta.SaveVersion = metaVersion;
    nlohmann::ordered_json j = meta;
    auto text = j.dump();
    remote.values["Meta"] = {true, std::vector<std::uint8_t>(text.begin(), text.end())};
    remote.values["Data"] = {false, bytes};
}

} // namespace

// The conflict window shows the cloud's wins, coins and gems from this record.
TEST(CloudSaveMetaDataRecord, EveryFieldRoundTrips)
{
    // Each field gets a different value, so two fields swapped or mapped to the same JSON key
    // would show.
    CloudSaveMetaData meta;
    meta.SnapshotId = "snap";
    meta.Wins = 12;
    meta.Coins = 3400;
    meta.Gems = 56;
    meta.SaveVersion = 13;
    const nlohmann::ordered_json j = meta;
    const auto back = j.get<CloudSaveMetaData>();
    EXPECT_EQ(back.SnapshotId, "snap");
    EXPECT_EQ(back.Wins, 12);
    EXPECT_EQ(back.Coins, 3400);
    EXPECT_EQ(back.Gems, 56);
    EXPECT_EQ(back.SaveVersion, 13);
}

TEST_F(CloudSaveServiceTest, ANewDeviceRestoresTheCloudSaveAndRestartsOnce)
{
    auto remote = std::make_shared<Store::Remote>();
    PutCloud(*remote, CloudSave(555));
    Start(remote);
    Settle();
    EXPECT_EQ(cloud->LastConflictResult(), DataConflictResult::UseCloudData);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(Korrin::Saves::SaveSystem::Disabled());
    // A second manager reads the folder afresh, which shows that the cloud bytes reached the disk
    // and not just the memory of the running manager.
    SaveDataManager reread(DataDir() / "Save");
    reread.Load(nullptr, false);
    ASSERT_TRUE(reread.SlotSharedSaveData);
    EXPECT_EQ(reread.SlotSharedSaveData->AccountInventory.at(0).Amount, 555.0f);
    EXPECT_EQ(reread.SlotSharedSaveData->SnapshotId.value_or(""), "cloudsnap");
}

TEST_F(CloudSaveServiceTest, AnotherAccountSignedInOnThisDeviceIsAskedAbout)
{
    auto remote = std::make_shared<Store::Remote>();
    PutCloud(*remote, CloudSave(555));
    Start(remote);
    Settle();
    ASSERT_EQ(restarts, 1);
    // Plays the end of the first run: the service goes, the registrations go, and saving is
    // switched on again after the restore had disabled it. The folder keeps the first account's
    // restored save, which is what the second Start loads.
    cloud.reset();
    AppServiceLocator::Instance().Clear(ServiceLocatorScope::Application);
    Korrin::Saves::SaveSystem::SetDisabled(false);

    // The next start signs in as someone else whose cloud holds other progress.
    auto theirs = std::make_shared<Store::Remote>();
    PutCloud(*theirs, CloudSave(7));
    Start(theirs, "someone else");
    std::optional<CloudSaveConflictReason> asked;
    // Setting the handler after Start is early enough, since the synchronisation does not report
    // before Settle. The resolution callback is ignored, so the question stays open for the rest
    // of the test.
    cloud->ResolverConflictHandler = [&](const CloudSaveConflictResolveContext& context, CloudSaveService::ResolutionCallback) {
        asked = context.Reason;
    };
    Settle();
    ASSERT_TRUE(asked) << "the switch of account must reach the player";
    EXPECT_EQ(*asked, CloudSaveConflictReason::UserChanged);
    EXPECT_EQ(restarts, 1) << "nothing is taken before the player answers";
}

TEST_F(CloudSaveServiceTest, ACloudSaveThatCantBeUsedIsKeptAndNeverRestarts)
{
    struct Case { const char* name; std::vector<std::uint8_t> bytes; std::int32_t metaVersion; };
    // Each case spoils one thing: the version in the bytes, the version in the metadata, or the
    // content of the bytes. A good value in one entry must not make up for a bad one in the other.
    const Case cases[] = {
        {"newer bytes", CloudSave(1, Newest + 1), Newest},
        {"newer metadata", CloudSave(1), Newest + 1},
        {"damaged bytes", std::vector<std::uint8_t>{12, 0, 0, 0, 1, 2}, Newest},
    };
    for (const auto& c : cases) {
        // The remote is new for each case, but the data folder is not: the forced save below
        // leaves a local save that the next case starts with.
        auto remote = std::make_shared<Store::Remote>();
        PutCloud(*remote, c.bytes, c.metaVersion);
        restarts = 0;
        Start(remote);
        Settle();
        EXPECT_EQ(restarts, 0) << c.name;
        EXPECT_TRUE(cloud->WaitForResolveConflict()) << c.name; // held: no window answers
        // Even a forced save must not upload while the conflict is held. If it did, the comparison
        // below would find the local save in place of the cloud's bytes.
        manager->Save(true);
        Settle();
        EXPECT_EQ(remote->values["Data"].Data, c.bytes) << c.name;
        cloud.reset();
        AppServiceLocator::Instance().Clear(ServiceLocatorScope::Application);
    }
}

TEST_F(CloudSaveServiceTest, ASaveDuringTheInitialSyncIsUploadedRightAfterTheResolution)
{
    Start();
    manager->Save(false); // the synchronisation has not reported yet
    // The save is held back, because uploading before the first report could overwrite cloud
    // progress this device has not seen yet. Settle then delivers the report, and the upload
    // follows without a second call to Save.
    EXPECT_TRUE(store->RemoteSide()->values.empty());
    Settle();
    ASSERT_TRUE(store->RemoteSide()->values.count("Data"));
    // The fallbacks in the comparison below differ, an empty text against a dash, so ids missing
    // on both sides fail instead of passing as equal.
    SlotSharedSaveData uploaded;
    uploaded.Load(store->RemoteSide()->values["Data"].Data);
    // Confirmed: the local save now continues from the uploaded snapshot.
    EXPECT_EQ(manager->CachedSharedSlotData()->BaseCloudSnapshotId.value_or(""), uploaded.SnapshotId.value_or("-"));
}

TEST_F(CloudSaveServiceTest, AnOrdinarySaveWithinTheIntervalUploadsNothingAForcedOneDoes)
{
    Start();
    manager->Save(true);
    Settle();
    const int afterFirst = store->SyncRequests();
    // The service was built with an interval of one minute. Thirty seconds after the first upload
    // is still inside it, so the ordinary save adds no request and the forced one adds exactly
    // one.
    Driver().SetUtcNow(Engine::Time::UtcNow() + Engine::TimeSpan::FromSeconds(30));
    manager->Save(false);
    EXPECT_EQ(store->SyncRequests(), afterFirst);
    manager->Save(true);
    EXPECT_EQ(store->SyncRequests(), afterFirst + 1);
}

TEST_F(CloudSaveServiceTest, DevicesTakingTurnsNeverLoseProgress)
{
    auto remote = std::make_shared<Store::Remote>();
    // Device A plays and uploads.
    PutCloud(*remote, CloudSave(100));
    Start(remote);
    Settle(); // restores 100
    cloud.reset();
    Korrin::Saves::SaveSystem::SetDisabled(false);
    AppServiceLocator::Instance().Clear(ServiceLocatorScope::Application);
    Start(remote); // the restarted game: the same snapshot, nothing to do
    Settle();
    EXPECT_EQ(cloud->LastConflictResult(), DataConflictResult::None);
    // This device moves on and uploads: the other device's old upload must not win over it.
    auto record = manager->CachedSharedSlotData();
    record->AccountInventory.at(0).Amount = 250;
    manager->Save(true);
    Settle();
    SlotSharedSaveData uploaded;
    uploaded.Load(remote->values["Data"].Data);
    EXPECT_EQ(uploaded.AccountInventory.at(0).Amount, 250.0f);
    // The upload has to carry a new snapshot id. With the old one, another device could not tell
    // this save from the one it already knows.
    EXPECT_NE(uploaded.SnapshotId.value_or(""), "cloudsnap");
}

TEST_F(CloudSaveServiceTest, CloudDataArrivingDuringARaceIsTakenOnceTheRaceSceneIsLeft)
{
    auto remote = std::make_shared<Store::Remote>();
    Start(remote);
    // The service asks this predicate before it acts on cloud changes. It is set before the first
    // report, so no change can slip past it.
    cloud->HoldCloudChanges = &DragRacing::Scenes::RaceSceneLoaded;
    Settle(); // nothing in the cloud yet
    LoadScene(DragRacing::Scenes::RaceScene, [](Engine::SceneInstance&) {});

    // Another device uploads; mid-race this one's synchronisation brings it in, and the
    // platform tells again.
    PutCloud(*remote, CloudSave(555));
    // The change is announced twice, by this synchronisation and by the platform's notification
    // below. Both arrive mid-race, and together they may cause one restart at most.
    cloud->Synchronize(true, nullptr);
    Settle();
    store->NotifySavedDataChanged(Engine::CloudDataChangeReason::ServerChange, {"Data"});
    Step(30);
    EXPECT_EQ(restarts, 0);
    EXPECT_EQ(cloud->LastConflictResult(), DataConflictResult::None);
    EXPECT_FALSE(Korrin::Saves::SaveSystem::Disabled());

    LoadScene("Garage", [](Engine::SceneInstance&) {});
    // Leaving the race is enough to release the held change; no new synchronisation is started
    // here. The second scene change below shows that the change was used up and is not applied
    // again.
    Step(2);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(cloud->LastConflictResult(), DataConflictResult::UseCloudData);
    LoadScene("Menu", [](Engine::SceneInstance&) {});
    Step(2);
    EXPECT_EQ(restarts, 1);
}

TEST_F(CloudSaveServiceTest, ASynchronisationByHandNeverCrossesCloudAccounts)
{
    Start(std::make_shared<Store::Remote>(), "alice");
    manager->Save(true);
    Settle();
    ASSERT_TRUE(store->RemoteSide()->values.count("Data"));
    const auto alices = store->RemoteSide()->values["Data"].Data;

    // Another account signs in on this device: the save, alice's, goes to nobody else.
    store->UserId = "bob";
    // Only the user id on the store has changed, without a new Start, and the remote is still the
    // one holding alice's upload. The request count shows that nothing was sent, and the compared
    // bytes show that nothing was replaced.
    const int requests = store->SyncRequests();
    cloud->SetDataToCloudSave(true, true);
    Settle();
    EXPECT_EQ(store->SyncRequests(), requests);
    EXPECT_EQ(store->RemoteSide()->values["Data"].Data, alices);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "belongs to another cloud account"));

    // Back on alice's account the same request goes through, even without a valid user.
    store->UserId = "alice";
    // The second argument of SetDataToCloudSave skips the check for a valid user, but not the
    // check of whose save it is: the same call was refused for bob. The request is counted at
    // once, so no Settle is needed.
    store->AccountAvailable = false;
    cloud->SetDataToCloudSave(true, true);
    EXPECT_EQ(store->SyncRequests(), requests + 1);
}
