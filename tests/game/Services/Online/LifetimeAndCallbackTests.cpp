/*
 * Covers how long a client lives when start-up replaces it, which device id the start-up task
 * signs in with, and how AwaitAndCallback delivers results. The start-up task takes its HTTP
 * client and the shared save from the application scope of the service locator, so the tests
 * register them before Activate. Replies can be held back and released, which lets a test look at
 * the state while a request is under way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/Online/AsyncTaskExtensions.h"
#include "game/Services/Online/PersistentDeviceID.h"
#include "game/Tasks/InitializeOnlineService.h"
#include "tests/game/Services/Online/OnlineTestSupport.h"

using namespace OnlineTesting;
using DragRacing::Services::Online::AsyncTaskExtensions;
using DragRacing::Services::Online::InitializeOnlineService;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {
class Lifetime : public OnlineFixture {};
} // namespace

TEST_F(Lifetime, AReplacedClientFinishesItsRequestsAndThenGoes)
{
    auto& locator = AppServiceLocator::Instance();
    locator.Register<Engine::IHttpClient>(std::shared_ptr<Engine::IHttpClient>(http), ServiceLocatorScope::Application);
    auto* object = Engine::GameObject::Create("InitializeOnlineService");
    auto* task = object->AddComponent<InitializeOnlineService>();
    task->_prodServerUrl = Server;
    task->Initialize();
    task->Activate();
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);

    // A weak pointer watches the first client without keeping it alive, so the test can see the
    // moment it goes.
    std::weak_ptr<OnlineService> first = locator.Get<OnlineService>(ServiceLocatorScope::Application);
    // The sign-in has to be over before replies are held. Otherwise the nickname call would still
    // be waiting for the sign-in and would not be the request in flight.
    ASSERT_TRUE(Driver().StepUntil([&] { return http->Pending() == 0 && http->Requests().size() == 1; }));
    Step(2);
    http->HoldReplies = true;
    bool called = false;
    AsyncTaskExtensions::AwaitAndCallback(first.lock()->PlayerGetNickname(),
                                          [&](std::optional<DragRacing::Services::Online::DTO::PlayerNicknameGetResponse>) { called = true; });
    Step();

    // Restart makes the finished task ready to run again, and Activate then registers a new client
    // over the old one. From here the locator no longer holds the first client.
    task->Restart();
    task->Activate(); // a second start-up run replaces the client
    EXPECT_NE(locator.Get<OnlineService>(ServiceLocatorScope::Application), first.lock());
    EXPECT_FALSE(first.expired()); // its request in flight keeps it alive

    http->Release();
    ASSERT_TRUE(Driver().StepUntil([&] { return called; }));
    // The callback has run, but the finished operation may hold its client a little longer; two
    // frames let it go before the pointer is checked.
    Step(2);
    EXPECT_TRUE(first.expired());
    http->Release();
    Step(3);
}

TEST_F(Lifetime, TheStartUpTaskSignsInWithTheDeviceIdOfTheLoadedSharedSave)
{
    const std::string saved = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";
    auto& locator = AppServiceLocator::Instance();
    locator.Register<Engine::IHttpClient>(std::shared_ptr<Engine::IHttpClient>(http), ServiceLocatorScope::Application);
    // The shared save must be registered before the task runs, because the task reads the device
    // id while it is being activated.
    auto shared = std::make_shared<DragRacing::Saves::SlotSharedSaveData>();
    shared->OnlineService.DeviceId = saved;
    locator.Register<DragRacing::Saves::SlotSharedSaveData>(shared, ServiceLocatorScope::Application);

    auto* task = Engine::GameObject::Create("InitializeOnlineService")->AddComponent<InitializeOnlineService>();
    task->_prodServerUrl = Server;
    task->Initialize();
    task->Activate();

    EXPECT_EQ(DragRacing::Services::Online::PersistentDeviceID::GetID(), saved);
    // The sign-in request is sent within Activate, with no frame in between, so the id had to be
    // in place by then. Its body is checked below to show that the saved id was really sent, not
    // just stored.
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_NE(http->Requests()[0].body.find(saved), std::string::npos);
    ASSERT_TRUE(Driver().StepUntil([&] { return http->Pending() == 0; }));
}

TEST_F(Lifetime, CallbacksGetTheValueOrTheError)
{
    // Already finished: the callback has run when the call returns.
    bool success = false;
    AsyncTaskExtensions::AwaitAndCallback(Engine::Async<int>::FromResult(5), [&](int v) { success = v == 5; });
    EXPECT_TRUE(success);

    // A failure without an error callback goes nowhere, not even the log.
    AsyncTaskExtensions::AwaitAndCallback(Engine::Async<int>::FromException(std::make_exception_ptr(std::runtime_error("x"))),
                                          [](int) { FAIL(); });
    EXPECT_TRUE(Logs().Entries().empty());

    // What the success callback throws reaches the error callback.
    std::string error;
    AsyncTaskExtensions::AwaitAndCallback(
        Engine::Async<int>::FromResult(1), [](int) { throw std::runtime_error("from success"); },
        [&](std::exception_ptr e) {
            // An exception_ptr cannot be read directly; rethrowing it is how its message is
            // reached.
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                error = x.what();
            }
        });
    EXPECT_EQ(error, "from success");

    // A later completion calls back on the main loop; an absent record is passed on.
    Engine::AsyncSource<std::optional<int>> source;
    bool absent = false;
    AsyncTaskExtensions::AwaitAndCallback(source.GetAsync(), [&](std::optional<int> v) { absent = !v; });
    // Completing the source does not run the callback on the spot. The flag is still false after
    // this line and turns true in the next step, unlike the already finished operations above.
    source.SetResult(std::nullopt);
    EXPECT_FALSE(absent);
    Step();
    EXPECT_TRUE(absent);
}
