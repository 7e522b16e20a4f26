/*
 * Drives the users service against a fake backend over real sockets and checks what reaches the
 * local profile, the log and the backend's player record. The fixture starts the backend, signs a
 * device in and registers that client in the service locator, where the users service finds it.
 * Network work advances only as the driver steps frames, so a test starts an operation, steps
 * until it is done or a counter moves, and then reads results. The client must be registered
 * before a users service is used, and one change counter is shared by every service a test makes.
 * The last tests run the start-up task instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/GarageService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Saves/SaveDataManager.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Tasks/InitializeUsersService.h"
#include "game/Users/IQrCodeTextureGenerator.h"
#include "game/Users/IUserProfileShareLinkBuilder.h"
#include "game/Users/OnlineUsersService.h"
#include "game/Users/UserProfileCustomData.h"
#include "tests/game/Users/UsersTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tools/fake-backend/FakeBackend.h"

using namespace DragRacing;
using namespace DragRacing::Users;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Services::Online::OnlineService;
using UsersTesting::Blob;
using UsersTesting::BlobFields;
using UsersTesting::TestLevelProvider;

namespace {

// NaN is false in every ordered comparison and Inf is greater than 0, so a plain sign check treats
// the two differently. The tests feed both in as race times and expect each to count as no time.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

// The real client and users service over loopback sockets against the fake backend.
class UsersService : public Testing::EngineFixture {
protected:
    void SetUp() override
    {
        // The backend must be listening first, because the client is created from its URL.
        ASSERT_TRUE(backend.Start());
        SignInNewDevice();
    }

    // A new client: a new device id, so a new player on the backend.
    void SignInNewDevice()
    {
        online = OnlineService::Create(backend.ServerUrl(), "zorvane", std::nullopt);
        // Login has to finish before a test goes on: the backend gives out the player id here, and
        // tests look the first device up as player 1.
        ASSERT_TRUE(Finish(online->WaitForLogin()));
        // The users service's constructor takes no client, so the locator is how it gets one.
        // Tests that sign in again rely on this registration taking the place of the earlier
        // client.
        AppServiceLocator::Instance().Register<OnlineService>(online, ServiceLocatorScope::Application);
    }

    // Builds a service without initializing it, so its local profile is still the placeholder. A
    // null save means it starts without stored data.
    std::shared_ptr<OnlineUsersService> Make(const UsersServiceSaveData* saved = nullptr)
    {
        auto service = std::make_shared<OnlineUsersService>(level, saved);
        // The count adds up over every service made in one test. A test that makes several sets it
        // back to 0 before waiting on it.
        service->LocalProfileChanged().Subscribe([this](const std::shared_ptr<UserProfile>&) { ++profileChanges; });
        return service;
    }

    // Signed in, hydrated.
    std::shared_ptr<OnlineUsersService> Hydrated()
    {
        auto service = Make();
        EXPECT_TRUE(Finish(service->InitializeAsync(std::stop_token())));
        // Two changes are awaited: the backend's profile being set, then the merge with the
        // device's values. Returning after the first would let the merge land in the middle of a
        // test. The total is never reset here, so the wait means something only for the first
        // service of a test.
        EXPECT_TRUE(Driver().StepUntil([&] { return profileChanges >= 2; }, 600));
        return service;
    }

    // Steps the driver until the operation ends or the bound of 600 is used up. True means it
    // ended, not that it succeeded: a faulted operation is done as well, so callers check the
    // result or the fault themselves.
    template <class T>
    bool Finish(const Engine::Async<T>& operation)
    {
        return Driver().StepUntil([&] { return operation.IsDone(); }, 600);
    }


    // Declared first, so it is destroyed after the fixture's own reference to the client that
    // talks to it.
    Tools::FakeBackend backend;
    std::shared_ptr<OnlineService> online;
    // The starting level 3 is the one the tests expect on the placeholder and on the merged
    // profile.
    std::shared_ptr<TestLevelProvider> level = std::make_shared<TestLevelProvider>(3);
    int profileChanges = 0;
};

// Loads the game's own content, so the tests depend on its ids: cars 1, 2 and 3 must exist and 999
// must not. The cache is built before a cars service gets the database.
std::shared_ptr<ZorvaneDatabase> ContentCars()
{
    auto database = ZorvaneDatabase::LoadFromContent();
    database->InitializeCache();
    return database;
}

} // namespace

// Initialization answers at once with a placeholder whose user id is 0; the backend's profile
// replaces it on later frames. The level comes from the device in both states.
TEST_F(UsersService, AFreshProcessShowsThePlaceholderThenTheBackendProfileWithTheDeviceLevel)
{
    auto service = Make();
    auto init = service->InitializeAsync(std::stop_token());
    ASSERT_TRUE(init.IsDone()); // does not wait for the backend
    EXPECT_TRUE(service->IsInitialized());
    auto placeholder = service->LocalProfile();
    EXPECT_EQ(placeholder->UserId(), 0u);
    EXPECT_EQ(placeholder->Nickname(), "Guest");
    EXPECT_EQ(placeholder->Level(), 3);
    EXPECT_EQ(placeholder->Avatar()->ToAvatarData(), "0,0");

    ASSERT_TRUE(Driver().StepUntil([&] { return profileChanges >= 2; }, 600));
    // Extra frames after the second change would show a third one, should the refresh raise it.
    Step(30);
    EXPECT_EQ(profileChanges, 2); // set, then merge
    auto profile = service->LocalProfile();
    EXPECT_EQ(profile->UserId(), 1u);
    EXPECT_EQ(profile->Nickname(), "Racer1");
    EXPECT_EQ(profile->Level(), 3); // the device's, not the backend's 0

    // A level change reaches the profile and the backend.
    level->Set(5);
    // The profile follows the provider within the call, while the upload needs frames, so only the
    // backend's value is polled.
    EXPECT_EQ(profile->Level(), 5);
    EXPECT_EQ(profileChanges, 3);
    ASSERT_TRUE(Driver().StepUntil([&] { return backend.FindPlayer(1)->level == 5; }, 600));
    level->Set(-2);
    // A negative level is held at 0, and the backend receives the 0 rather than the -2.
    EXPECT_EQ(profile->Level(), 0);
    EXPECT_TRUE(Driver().StepUntil([&] { return backend.FindPlayer(1)->level == 0; }, 600));
}

// Without a server the refresh and the upload can't run, by choice: info lines. A server that
// fails is a fault.
TEST_F(UsersService, OfflineTheRefreshLogsOneInfoLineAndAFailingServerAWarning)
{
    for (bool offline : {true, false}) {
        SCOPED_TRACE(offline ? "offline" : "server failing");
        if (!offline) backend.SetMode(Tools::FakeBackend::Mode::ServerError);
        // An empty URL makes a client that plays offline. In both rounds the wait for login still
        // ends, so the users service starts in the same way.
        online = OnlineService::Create(offline ? std::string() : backend.ServerUrl(), "zorvane", std::nullopt);
        ASSERT_TRUE(Finish(online->WaitForLogin()));
        AppServiceLocator::Instance().Register<OnlineService>(online, ServiceLocatorScope::Application);
        // Cleared after login, so the exact warning counts below hold nothing the client logged
        // while signing in.
        Logs().Clear();
        auto service = Make();
        ASSERT_TRUE(Finish(service->InitializeAsync(std::stop_token())));
        Step(30);
        EXPECT_EQ(Logs().Contains(Engine::LogLevel::Info, "[OnlineUsersService] Playing offline"), offline);
        EXPECT_EQ(Logs().Contains(Engine::LogLevel::Warning, "[OnlineUsersService] Failed to refresh local profile"), !offline);
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), offline ? 0u : 1u);
        // The menu's custom-data upload: offline one more info line, a failing server a warning.
        auto update = service->TryUpdateCustomDataAsync(std::stop_token());
        ASSERT_TRUE(Finish(update));
        EXPECT_FALSE(update.Result());
        EXPECT_EQ(Logs().Contains(Engine::LogLevel::Info, "[OnlineUsersService] Playing offline: the player custom data was not sent."), offline);
        EXPECT_EQ(Logs().Contains(Engine::LogLevel::Warning, "[OnlineUsersService] Failed to update player custom data. error="), !offline);
        // The count runs on from the refresh: a failing server gives one warning there and one
        // here, so 2, while offline stays at 0 throughout.
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), offline ? 0u : 2u);
    }
}

TEST_F(UsersService, ANicknameTheBackendRefusesAnswersFalseAndChangesNothing)
{
    // The device signed in during SetUp and already holds id 1, so this player takes the nickname
    // without taking that id.
    backend.AddPlayer("Taken", 1, "", std::nullopt);
    auto service = Hydrated();
    auto refused = service->TrySetNicknameAsync("Taken", std::stop_token());
    ASSERT_TRUE(Finish(refused));
    EXPECT_FALSE(refused.Result());
    // The refused name must not show locally even for a while: the profile takes a nickname only
    // after the backend has accepted it.
    EXPECT_EQ(service->LocalProfile()->Nickname(), "Racer1");

    auto accepted = service->TrySetNicknameAsync("Ace", std::stop_token());
    ASSERT_TRUE(Finish(accepted));
    EXPECT_TRUE(accepted.Result());
    EXPECT_EQ(service->LocalProfile()->Nickname(), "Ace");
    EXPECT_EQ(backend.FindPlayer(1)->nickname, "Ace");

    // A token stopped before the call faults the operation at once, without a frame being stepped.
    // That differs from a refusal, which completes with false.
    std::stop_source cancelled;
    cancelled.request_stop();
    auto early = service->TrySetNicknameAsync("Bee", cancelled.get_token());
    EXPECT_TRUE(early.IsFaulted());
}

TEST_F(UsersService, AnAvatarIsSentAndChangedInPlace)
{
    auto service = Hydrated();
    // Keeps the avatar object from before the change. The service copies the new ids into it, so
    // screens that subscribed to this object go on hearing its events.
    auto held = service->LocalProfile()->Avatar();
    int faceChanges = 0;
    held->FaceIdChanged.Subscribe([&](int, int) { ++faceChanges; });
    auto set = service->TrySetAvatarAsync(std::make_shared<UserAvatar>(4, 9), std::stop_token());
    ASSERT_TRUE(Finish(set));
    EXPECT_TRUE(set.Result());
    EXPECT_EQ(service->LocalProfile()->Avatar(), held);
    EXPECT_EQ(held->FaceId(), 4);
    EXPECT_EQ(held->BorderId(), 9);
    EXPECT_EQ(faceChanges, 1);
    EXPECT_EQ(backend.FindPlayer(1)->avatarData, "4,9");

    // A server error is answered with false and a warning instead of a fault. The null avatar
    // passed here must not throw either.
    backend.SetMode(Tools::FakeBackend::Mode::ServerError, 1);
    auto failed = service->TrySetAvatarAsync(nullptr, std::stop_token());
    ASSERT_TRUE(Finish(failed));
    EXPECT_FALSE(failed.Result());
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[OnlineUsersService] Failed to update avatar. error="));
}

TEST_F(UsersService, FriendsAreAddedRemovedAndSavedSorted)
{
    // The list starts from the save as {7}. Adding 9, 3 and 5 and removing 7 are the four real
    // changes; the second add of 5 and the second removal of 7 answer false and raise no event.
    UsersServiceSaveData saved;
    saved.FriendIds = {7};
    auto service = Make(&saved);
    // The save manager below is given only a directory, so the friend list reaches its record
    // through this registration.
    AppServiceLocator::Instance().Register<IUsersService>(service, ServiceLocatorScope::Application);
    int changes = 0;
    service->FriendListChanged().Subscribe([&] { ++changes; });
    EXPECT_TRUE(service->IsFriend(7));
    EXPECT_TRUE(service->TryAddFriend(9));
    EXPECT_TRUE(service->TryAddFriend(3));
    EXPECT_TRUE(service->TryAddFriend(5));
    EXPECT_FALSE(service->TryAddFriend(5));
    EXPECT_TRUE(service->TryRemoveFriend(7));
    EXPECT_FALSE(service->TryRemoveFriend(7));
    EXPECT_EQ(changes, 4);

    Saves::SaveDataManager manager(DataDir());
    auto record = manager.CreateSlotSharedSaveData(std::nullopt, std::nullopt, std::nullopt);
    // The friends were added as 9, 3, 5 but are stored in ascending order, so the saved form does
    // not depend on the order of adding.
    EXPECT_EQ(record->UsersService.FriendIds, (std::vector<std::uint64_t>{3, 5, 9}));

    // The stored form reads back; a count of 0 or below is an empty list.
    Engine::BinaryWriter writer;
    record->UsersService.Serialize(writer);
    Engine::BinaryReader reader(writer.Data());
    EXPECT_EQ(UsersServiceSaveData::Load(reader).FriendIds, (std::vector<std::uint64_t>{3, 5, 9}));
    for (std::int32_t count : {0, -4}) {
        // The count is the second number of the stored form, after another Int32. A count of -4
        // must end in an empty list and not be used as a size.
        Engine::BinaryWriter w;
        w.WriteInt32(0);
        w.WriteInt32(count);
        Engine::BinaryReader r(w.Data());
        EXPECT_TRUE(UsersServiceSaveData::Load(r).FriendIds.empty());
    }
}

TEST_F(UsersService, PersonalBestsMergeFasterTimeWinsAndBadValuesCountAsNone)
{
    // One merge case: what the backend's blob holds, what the device has, and what must remain. In
    // the first row 12.5 beats 13.1 on the quarter mile, while the device's 0.0 on the half mile
    // is no time, so the backend's 20.0 stays.
    struct Row {
        std::vector<std::pair<std::int32_t, float>> backendBests;
        PersonalBestTimes device;
        PersonalBestTimes merged;
    };
    // In the blobs the lengths are the numbers 0, 1 and 2, in this order.
    const auto Q = RaceLength::QuarterMile, H = RaceLength::HalfMile, M = RaceLength::Mile;
    const std::vector<Row> rows = {
        {{{0, 13.1f}, {1, 20.0f}}, {{Q, 12.5f}, {H, 0.0f}}, {{Q, 12.5f}, {H, 20.0f}}},
        {{{0, 11.9f}}, {{Q, 12.5f}}, {{Q, 11.9f}}},
        {{}, {{M, 40.0f}}, {{M, 40.0f}}},
        {{{0, 0.0f}}, {{Q, 12.5f}}, {{Q, 12.5f}}},
        {{{0, -3.0f}, {1, 0.0f}}, {}, {}},
        {{{0, 11.0f}}, {{Q, NaN}, {H, -1.0f}, {M, Inf}}, {{Q, 11.0f}}},
        {{{0, -1.0f}}, {{Q, 12.5f}}, {{Q, 12.5f}}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // A new player for each row, so no blob from the row before can take part in the merge.
        SignInNewDevice();
        BlobFields fields;
        fields.bests = rows[i].backendBests;
        ASSERT_TRUE(Finish(online->PlayerSetCustomData(Blob(fields))));
        // Without this reset the two changes of the row before would end the wait below at once,
        // and the placeholder would be compared.
        profileChanges = 0;
        auto service = Make();
        // Times raced before the backend answered are the device's values in the merge.
        service->LocalProfile()->PersonalBest = rows[i].device;
        ASSERT_TRUE(Finish(service->InitializeAsync(std::stop_token())));
        ASSERT_TRUE(Driver().StepUntil([&] { return profileChanges >= 2; }, 600));
        // The placeholder has id 0, so this shows that the comparison below reads the backend's
        // profile after the merge.
        EXPECT_NE(service->LocalProfile()->UserId(), 0u);
        EXPECT_EQ(service->LocalProfile()->PersonalBest, rows[i].merged);
    }
    // A backend blob that can't be read leaves the device's times.
    SignInNewDevice();
    ASSERT_TRUE(Finish(online->PlayerSetCustomData(std::vector<std::uint8_t>{1, 2, 3})));
    profileChanges = 0;
    auto service = Make();
    service->LocalProfile()->PersonalBest = {{Q, 12.5f}};
    // The returned operation is not needed: it does not cover the refresh, which the wait on the
    // change count does.
    service->InitializeAsync(std::stop_token());
    ASSERT_TRUE(Driver().StepUntil([&] { return profileChanges >= 2; }, 600));
    EXPECT_EQ(service->LocalProfile()->PersonalBest, (PersonalBestTimes{{Q, 12.5f}}));
}

TEST_F(UsersService, APersonalBestIsStoredOnlyWhenFasterAndUploadedWithTheSelectedCar)
{
    auto database = ContentCars();
    auto cars = std::make_shared<Cars::CarsService>(database);
    auto car = cars->CreareCarData(1);
    car->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>(
        std::vector<std::shared_ptr<Cars::CarDesign>>{std::make_shared<Cars::CarDesign>()});
    // The garage holds this one car and selects index 0, which is where the custom-data upload
    // finds the car to send.
    AppServiceLocator::Instance().Register<Services::GarageService>(
        std::make_shared<Services::GarageService>(cars, Services::GarageService::CarList{car}, 0, Services::GarageFilter::PowerIndex,
                                                  nullptr),
        ServiceLocatorScope::Application);
    auto service = Hydrated();
    const auto Q = RaceLength::QuarterMile;
    // One attempt: the time already stored (none for nullopt), the new time, the answer and the
    // time kept. Equal times answer false, since 12.0 is not faster than 12.0. A stored 0, NaN,
    // negative or infinite value gives way to a valid time, and an invalid new time leaves 12.1 in
    // place.
    struct Row {
        std::optional<float> stored;
        float time;
        bool answer;
        float after;
    };
    for (const Row& r : {Row{12.0f, 12.0f, false, 12.0f}, Row{12.1f, 12.0f, true, 12.0f}, Row{std::nullopt, 12.0f, true, 12.0f},
                         Row{0.0f, 12.0f, true, 12.0f}, Row{NaN, 12.0f, true, 12.0f}, Row{-1.0f, 12.0f, true, 12.0f},
                         Row{Inf, 12.0f, true, 12.0f}, Row{12.1f, NaN, false, 12.1f}, Row{12.1f, 0.0f, false, 12.1f},
                         Row{12.1f, -5.0f, false, 12.1f}, Row{12.1f, Inf, false, 12.1f}}) {
        SCOPED_TRACE(testing::Message() << (r.stored ? *r.stored : -99.0f) << " then " << r.time);
        auto& bests = service->LocalProfile()->PersonalBest;
        // Each row sets its own start, because all rows share one profile and the row before may
        // have stored a time.
        bests.clear();
        if (r.stored) bests[Q] = *r.stored;
        auto update = service->TryUpdatePersonalBestAsync(Q, r.time);
        ASSERT_TRUE(Finish(update));
        EXPECT_EQ(update.Result(), r.answer);
        EXPECT_EQ(service->LocalProfile()->GetPersonalBest(Q), r.after);
    }
    // The last upload carried 12.0 and the car.
    auto uploaded = UserProfileCustomData::Deserialize(*backend.FindPlayer(1)->customData);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->PersonalBest.at(Q), 12.0f);
    EXPECT_EQ(uploaded->CarEntityId, 1);
    EXPECT_EQ(uploaded->PowerIndex, car->PowerIndex());
}

TEST_F(UsersService, ABestRacedOnThePlaceholderIsKeptAndUploaded)
{
    auto database = ContentCars();
    auto cars = std::make_shared<Cars::CarsService>(database);
    AppServiceLocator::Instance().Register<Services::GarageService>(
        std::make_shared<Services::GarageService>(cars, Services::GarageService::CarList{cars->CreareCarData(2)}, 0,
                                                  Services::GarageFilter::PowerIndex, nullptr),
        ServiceLocatorScope::Application);
    BlobFields backendBests;
    backendBests.bests = {{0, 13.0f}, {1, 21.0f}};
    ASSERT_TRUE(Finish(online->PlayerSetCustomData(Blob(backendBests))));
    auto service = Make();
    // The race ends before any refresh: the placeholder takes the time.
    auto update = service->TryUpdatePersonalBestAsync(RaceLength::QuarterMile, 12.25f);
    ASSERT_TRUE(Finish(update));
    EXPECT_TRUE(update.Result());
    EXPECT_EQ(service->LocalProfile()->UserId(), 1u);
    EXPECT_EQ(service->LocalProfile()->PersonalBest,
              (PersonalBestTimes{{RaceLength::QuarterMile, 12.25f}, {RaceLength::HalfMile, 21.0f}}));
    auto uploaded = UserProfileCustomData::Deserialize(*backend.FindPlayer(1)->customData);
    ASSERT_TRUE(uploaded);
    // The upload goes out after the merge. Sending the placeholder's times alone would have wiped
    // the 21.0 on the backend.
    EXPECT_EQ(uploaded->PersonalBest, service->LocalProfile()->PersonalBest);
}

TEST_F(UsersService, WithoutASelectedCarTheUploadCarriesNoCustomData)
{
    auto cars = std::make_shared<Cars::CarsService>(ContentCars());
    auto service = Hydrated();
    auto missing = service->TryUpdateCustomDataAsync(std::stop_token());
    ASSERT_TRUE(Finish(missing));
    EXPECT_FALSE(missing.Result()); // no garage yet: logged
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[OnlineUsersService] Failed to update player custom data. error="));

    AppServiceLocator::Instance().Register<Services::GarageService>(
        std::make_shared<Services::GarageService>(cars, Services::GarageService::CarList{}, -1, Services::GarageFilter::PowerIndex,
                                                  nullptr),
        ServiceLocatorScope::Application);
    // Puts a byte on the backend first, so that the missing value below proves the upload cleared
    // it.
    ASSERT_TRUE(Finish(online->PlayerSetCustomData(std::vector<std::uint8_t>{9})));
    auto sent = service->TryUpdateCustomDataAsync(std::stop_token());
    ASSERT_TRUE(Finish(sent));
    EXPECT_TRUE(sent.Result());
    EXPECT_FALSE(backend.FindPlayer(1)->customData);
    // The field is sent as an explicit null; that request is the one that clears the stored blob.
    EXPECT_NE(backend.Requests().back().body.find("\"customData\":null"), std::string::npos);
}

TEST_F(UsersService, AnotherPlayersProfileComesWithTheirCarWhenThisBuildKnowsIt)
{
    // The users service looks up the car id from a blob in this registered service.
    AppServiceLocator::Instance().Register<Cars::CarsService>(std::make_shared<Cars::CarsService>(ContentCars()),
                                                              ServiceLocatorScope::Application);
    BlobFields known;
    known.carEntityId = 3;
    known.powerIndex = 777;
    known.bests = {{2, 33.5f}};
    // Layer 1 is the body, and the other two numbers are the part design read back below as {4,
    // 2}.
    known.parts = {{1, 4, 2}};
    BlobFields unknown = known;
    // The same blob except for a car id the content does not have. Only the car may be lost: the
    // best time of 33.5 still has to arrive.
    unknown.carEntityId = 999;
    const auto withCar = backend.AddPlayer("Vera", 12, "2,5", Blob(known));
    // The level is 2^32 + 7, more than 32 bits can hold, so the profile shows 7.
    const auto withoutCar = backend.AddPlayer("Nox", 4294967303ull, "", Blob(unknown));
    const auto plain = backend.AddPlayer("Ida", 1, "", std::nullopt);
    auto service = Hydrated();

    auto first = service->GetProfileAsync(withCar, std::stop_token());
    ASSERT_TRUE(Finish(first));
    auto profile = first.Result();
    EXPECT_EQ(profile->Nickname(), "Vera");
    EXPECT_EQ(profile->Level(), 12);
    EXPECT_EQ(profile->Avatar()->BorderId(), 5);
    ASSERT_TRUE(profile->UserProfileCarData);
    EXPECT_EQ(profile->UserProfileCarData->CarEntity->ID(), 3);
    EXPECT_EQ(profile->UserProfileCarData->PowerIndex(), 777);
    EXPECT_EQ(profile->UserProfileCarData->GetCurrendDesign()->Parts->at(Cars::CarDesignLayers::body), (Cars::CarPartDesign{4, 2}));
    EXPECT_EQ(profile->GetPersonalBest(RaceLength::Mile), 33.5f);

    auto second = service->GetProfileAsync(withoutCar, std::stop_token());
    ASSERT_TRUE(Finish(second));
    EXPECT_FALSE(second.Result()->UserProfileCarData);
    EXPECT_EQ(second.Result()->GetPersonalBest(RaceLength::Mile), 33.5f);
    EXPECT_EQ(second.Result()->Level(), 7); // the low 32 bits

    auto third = service->GetProfileAsync(plain, std::stop_token());
    ASSERT_TRUE(Finish(third));
    EXPECT_TRUE(third.Result()->PersonalBest.empty());

    auto absent = service->GetProfileAsync(12345, std::stop_token());
    ASSERT_TRUE(Finish(absent));
    // An id the backend does not know faults the operation, so callers get no empty profile to
    // mistake for a player.
    EXPECT_TRUE(absent.IsFaulted());
}

// Runs the start-up task on a game object, with the fixture's client already registered. The task
// is initialized before it is activated, and its state then tells how the step ended. The level
// provider is left to each test, because the task fails without it.
class UsersStartUp : public UsersService {
protected:
    Users::InitializeUsersService* Task()
    {
        auto* task = Engine::GameObject::Create("InitializeUsersService")->AddComponent<Users::InitializeUsersService>();
        task->Initialize();
        task->Activate();
        return task;
    }
};

TEST_F(UsersStartUp, RegistersTheServiceTheLinkBuilderAndTheQrGenerator)
{
    auto& locator = AppServiceLocator::Instance();
    // Must be registered before the task starts, since the task only looks the provider up and
    // does not create it.
    locator.Register<ILocalUserLevelProvider>(level, ServiceLocatorScope::Application);
    auto* task = Task();
    ASSERT_TRUE(Driver().StepUntil([&] { return task->State() != Korrin::Tasks::State::Inprogress; }, 10));
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    auto service = locator.Get<IUsersService>(ServiceLocatorScope::Application);
    ASSERT_TRUE(service);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_TRUE(locator.Get<IUserProfileShareLinkBuilder>(ServiceLocatorScope::Application));
    EXPECT_TRUE(locator.Get<IQrCodeTextureGenerator>(ServiceLocatorScope::Application));
    // The garage publishes the profile through the same service.
    EXPECT_EQ(std::dynamic_pointer_cast<IUsersService>(locator.Get<DragRacing::Cars::ICustomDataPublisher>(ServiceLocatorScope::Application)), service);
    // The background refresh ends before the backend stops.
    EXPECT_TRUE(Driver().StepUntil([&] { return service->LocalProfile()->UserId() != 0 && backend.RequestCount() >= 3; }, 600));
    Step(5);
}

TEST_F(UsersStartUp, AWrongStartUpOrderIsLoggedAndFailsTheStep)
{
    auto* task = Task();
    ASSERT_TRUE(Driver().StepUntil([&] { return task->State() != Korrin::Tasks::State::Inprogress; }, 10));
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Failure);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error,
                                "ILocalUserLevelProvider is not registered in Application scope. Initialize TrophyRoad before UsersService."));
    // The failed step leaves nothing registered, so later code cannot pick up a half-built
    // service.
    EXPECT_FALSE(AppServiceLocator::Instance().Get<IUsersService>(ServiceLocatorScope::Application));
}
