/*
 * Checks when ads may be shown and who learns of the result, with no ad network behind it. A
 * hand-driven controller stores the callbacks it receives, and each test calls them to play the
 * network's part. The manager reads its time from the fixture's clock, so a test sets the hour by
 * assigning to it. ShowRewardedAds components, called screens here, find the manager through the
 * service locator and turn each outcome into a single true or false. Controller, manager and
 * locator are set up afresh for each test.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TimeSpan.h"
#include "framework/Advertisement/AdsManager.h"
#include "framework/Advertisement/InitializeAdsManager.h"
#include "framework/Advertisement/ShowRewardedAds.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Advertisement::AdsManager;
using Korrin::Advertisement::BaseAdsController;
using Korrin::Advertisement::ShowRewardedAds;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// A controller whose answers the test gives by hand.
class HandController final : public BaseAdsController {
public:
    // Keeps the callback instead of answering, so start-up stays pending until a test calls it. It
    // is empty before that, and calling an empty std::function throws.
    void Initialize(std::function<void(bool)> callback) override { initialize = std::move(callback); }
    void LoadRewardedAds() override { ++rewardedLoads; }
    void LoadIntersticialAds() override { ++interstitialLoads; }
    void LoadBannerAds() override {}
    // A new show overwrites the callbacks of the one before, so a test can only answer the latest
    // show.
    void ShowIntersticialAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placement) override
    {
        finished = std::move(onFinished);
        skipped = std::move(onSkipped);
        failed = std::move(onFailed);
        placements.push_back(placement);
    }
    void ShowRewardedAds(Callback onFinished, Callback onSkipped, Callback onFailed, const std::string& placement) override
    {
        // Both kinds of ad share the same stored callbacks and placement list, so finished()
        // answers whichever was shown last.
        ShowIntersticialAds(std::move(onFinished), std::move(onSkipped), std::move(onFailed), placement);
    }
    void ShowBanner() override {}
    void HideBanner() override {}

    std::function<void(bool)> initialize;
    Callback finished, skipped, failed;
    std::vector<std::string> placements;
    int rewardedLoads = 0;
    int interstitialLoads = 0;
};

class AdsManagerTest : public Testing::EngineFixture {
protected:
    AdsManagerTest()
    {
        // The locator is a process-wide singleton. It is emptied before and after each test so
        // that no test finds a manager left by another.
        AppServiceLocator::Instance().Clear();
        auto* object = Engine::GameObject::Create("Ads");
        controller = object->AddComponent<HandController>();
        manager = object->AddComponent<AdsManager>();
        manager->_androidAdsController = controller;
        // The lambda reads the field at each call, so assigning to it moves the manager's clock at
        // once.
        manager->_localNow = [this] { return now; };
    }
    ~AdsManagerTest() override { AppServiceLocator::Instance().Clear(); }

    void InitializeAt(Engine::DateTime at, bool ok = true)
    {
        // The clock is set first because the manager records its start time during initialisation.
        // The last call then plays the network's answer, with false standing for a failed start.
        now = at;
        manager->Initialize();
        controller->initialize(ok);
    }
    // Registers the manager before creating the component. A test that needs an unregistered
    // manager creates its component itself.
    ShowRewardedAds* Screen(const char* name = "Screen")
    {
        AppServiceLocator::Instance().Register<AdsManager>(manager, ServiceLocatorScope::Application);
        return Engine::GameObject::Create(name)->AddComponent<ShowRewardedAds>();
    }
    void Ready() { controller->SetIsRewardedAdsReady(true); }

    // Turns seconds after a fixed base date into a DateTime. Going through ticks lets the pacing
    // cases step a single tick past a limit.
    static Engine::DateTime At(double seconds)
    {
        return Engine::DateTime(Engine::DateTime(2026, 3, 1).Ticks() + static_cast<std::int64_t>(seconds * Engine::TimeSpan::TicksPerSecond));
    }

    Engine::DateTime now;
    HandController* controller = nullptr;
    AdsManager* manager = nullptr;
};

// The first interval, 180 s, counts from the start and is met at exactly 180. The next one, 120 s,
// counts from the later of the two last shows and must be exceeded: after an ad at 300, second 420
// is still too soon and one tick more is enough.
TEST_F(AdsManagerTest, InterstitialPacingFollowsTheFirstAndNextIntervals)
{
    InitializeAt(At(0));
    struct Case {
        const char* what;
        double rewardedAt;     // < 0: none finished
        double interstitialAt; // < 0: none finished
        double now;
        std::int64_t extraTicks;
        bool expected;
    };
    const Case cases[] = {
        {"one tick before the first interval", -1, -1, 180, -1, false},
        {"exactly the first interval", -1, -1, 180, 0, true},
        {"a rewarded ad 60 s ago blocks", 300, -1, 360, 0, false},
        {"exactly 120 s after the rewarded ad", 300, -1, 420, 0, false},
        {"one tick past 120 s", 300, -1, 420, 1, true},
        {"the later of the two counts", 300, 400, 500, 0, false},
        {"past both", 300, 400, 520, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One manager serves all the cases. Those without a finished ad come first, so no case
        // relies on a restart forgetting an earlier show.
        AdsManagerTest::InitializeAt(At(0));
        if (c.rewardedAt >= 0) {
            now = At(c.rewardedAt);
            Ready();
            manager->ShowRewardedAds({}, {}, {}, "p");
            controller->finished();
        }
        if (c.interstitialAt >= 0) {
            now = At(c.interstitialAt);
            // With the intervals in force, an interstitial at 400 would be refused, being only 100
            // s after the rewarded ad at 300. They are zeroed for this show and restored before
            // the check.
            manager->_firstAdShowInterval = 0;
            manager->_nextAdShowInterval = 0;
            manager->ShowIntersticialAds({}, {}, {}, "p");
            controller->finished();
            manager->_firstAdShowInterval = 180;
            manager->_nextAdShowInterval = 120;
        }
        now = Engine::DateTime(At(c.now).Ticks() + c.extraTicks);
        EXPECT_EQ(manager->IsTimeToShowIntersticialAd(), c.expected);
    }
}

// Adding an interval to the greatest date or taking one from the smallest would leave the range of
// DateTime. The first check spans the whole calendar, and the second has no time elapsed at all.
TEST_F(AdsManagerTest, PacingNearTheEndsOfTheCalendarNeverOverflows)
{
    InitializeAt(Engine::DateTime::MinValue());
    now = Engine::DateTime::MaxValue();
    EXPECT_TRUE(manager->IsTimeToShowIntersticialAd());
    now = Engine::DateTime::MinValue();
    EXPECT_FALSE(manager->IsTimeToShowIntersticialAd());
}

TEST_F(AdsManagerTest, AnInterstitialTooSoonFailsAtOnceAndAFinishedOneHoldsTheNext)
{
    InitializeAt(At(0));
    int failed = 0, finished = 0;
    now = At(100);
    manager->ShowIntersticialAds([&] { ++finished; }, {}, [&] { ++failed; }, "p");
    // At 100 s the first interval of 180 s is not over. The failure callback runs inside the call,
    // and the empty placement list shows that the controller was never asked.
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(controller->placements.empty());
    now = At(200);
    manager->ShowIntersticialAds([&] { ++finished; }, {}, [&] { ++failed; }, "p");
    EXPECT_TRUE(manager->IsIntersticialAdDisplayed);
    controller->finished();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->IsIntersticialAdDisplayed);
    EXPECT_EQ(manager->LastIntersticialAdShowedAt(), At(200));
    // The finish was recorded at 200 and the clock has not moved, so the next interval has only
    // just begun.
    EXPECT_FALSE(manager->IsTimeToShowIntersticialAd());
}

TEST_F(AdsManagerTest, WithoutAControllerOrAfterAFailedStartEveryShowFailsAndLoadsNothing)
{
    manager->_androidAdsController = nullptr;
    manager->Initialize();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsRewardedAdsReady());
    int failed = 0;
    manager->ShowRewardedAds({}, {}, [&] { ++failed; }, "p");
    manager->ShowIntersticialAds({}, {}, [&] { ++failed; }, "p");
    manager->ShowRewardedAds({}, {}, {}, "p"); // empty callbacks are allowed
    // Three shows were asked for, but the last had no callbacks, so only two failures are counted.
    EXPECT_EQ(failed, 2);

    manager->_androidAdsController = controller;
    InitializeAt(At(0), false);
    // The controller reports a ready ad, yet after a failed start the manager still answers not
    // ready and passes no load on.
    Ready();
    EXPECT_FALSE(manager->IsInitialized());
    EXPECT_FALSE(manager->IsRewardedAdsReady());
    manager->LoadRewardedAds();
    EXPECT_EQ(controller->rewardedLoads, 0);
}

TEST_F(AdsManagerTest, TheLoadSwitchesRunWhenTheStartSucceedsAndReadinessIsRepeated)
{
    // The switches are read when the start succeeds, so they have to be set before InitializeAt.
    manager->_loadRewardedAdOnInitize = true;
    manager->_loadIntersticialAdOnInitize = true;
    std::vector<bool> seen;
    manager->OnRewardedAdsReadyStateChanged.Subscribe([&](bool ready) { seen.push_back(ready); });
    InitializeAt(At(0));
    EXPECT_EQ(controller->rewardedLoads, 1);
    EXPECT_EQ(controller->interstitialLoads, 1);
    EXPECT_EQ(manager->InitializedAt(), At(0));
    Ready();
    controller->SetIsRewardedAdsReady(true); // unchanged: no second event
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_TRUE(manager->IsRewardedAdsReady());
}

TEST_F(AdsManagerTest, OnlyAWatchedAdReportsTrue)
{
    InitializeAt(At(0));
    struct Case {
        const char* what;
        std::function<void(HandController&)> outcome;
        bool expected;
    };
    const Case cases[] = {
        {"finished", [](HandController& c) { c.finished(); }, true},
        {"skipped", [](HandController& c) { c.skipped(); }, false},
        {"failed", [](HandController& c) { c.failed(); }, false},
    };
    auto* screen = Screen();
    // Gives the component a frame to start before its first show.
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ready();
        std::vector<bool> answers;
        screen->ShowAd([&](bool watched) { answers.push_back(watched); });
        EXPECT_TRUE(screen->IsWaitingForAds());
        // The outcome arrives inside this call. Afterwards the screen must no longer be waiting,
        // or the next case's show would be turned down.
        c.outcome(*controller);
        EXPECT_EQ(answers, std::vector<bool>{c.expected});
        EXPECT_FALSE(screen->IsWaitingForAds());
        EXPECT_FALSE(manager->IsRewardedAdDisplayed);
    }
    // A show without a placement argument uses the name "Default".
    EXPECT_EQ(controller->placements, (std::vector<std::string>{"Default", "Default", "Default"}));
}

TEST_F(AdsManagerTest, NoReadyAdOrAShowAlreadyAwaitedReportsFalseAndAsksForALoad)
{
    InitializeAt(At(0));
    auto* screen = Screen();
    std::vector<bool> answers;
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    // With no ad ready the answer comes at once, and a load is requested so that a later try may
    // succeed.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(controller->rewardedLoads, 1);

    Ready();
    std::vector<bool> first;
    screen->ShowAd([&](bool watched) { first.push_back(watched); }, "Fuel");
    // The screen is still waiting for "Fuel", so this show is refused without reaching the
    // controller. The first callback stays in place and gets its own result below.
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(controller->rewardedLoads, 2);
    EXPECT_EQ(controller->placements, std::vector<std::string>{"Fuel"});
    EXPECT_TRUE(first.empty());
    controller->finished();
    EXPECT_EQ(first, std::vector<bool>{true});

    // A second screen is independent of the first.
    auto* other = Screen("Other");
    // The first screen is left waiting on purpose, to show that the other one can start a show of
    // its own meanwhile.
    screen->ShowAd([](bool) {});
    std::vector<bool> second;
    other->ShowAd([&](bool watched) { second.push_back(watched); });
    EXPECT_TRUE(other->IsWaitingForAds());
}

TEST_F(AdsManagerTest, TheManagerIsFoundWhenFirstNeeded)
{
    InitializeAt(At(0));
    auto* screen = Engine::GameObject::Create("Early")->AddComponent<ShowRewardedAds>();
    Step(); // started before the manager is registered
    Ready();
    std::vector<bool> answers;
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    // With no manager to be found the show reports false, and no load is counted because there is
    // nobody to ask.
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(controller->rewardedLoads, 0);

    AppServiceLocator::Instance().Register<AdsManager>(manager, ServiceLocatorScope::Application);
    // The same component succeeds now, so the failed lookup at its start was not final and the
    // manager is looked up again when needed.
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    controller->finished();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdsManagerTest, AnOutcomeThatNeverComesFreesTheScreenAndALateOneReachesNothing)
{
    InitializeAt(At(0));
    auto* screen = Screen();
    screen->_outcomeTimeoutSeconds = 10;
    Ready();
    std::vector<bool> answers;
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    Driver().StepSeconds(5);
    EXPECT_TRUE(answers.empty());
    // Five and six seconds make 11, past the limit of 10, so the screen gives up and reports
    // false.
    Driver().StepSeconds(6);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // The controller still holds the callback of the abandoned show. Calling it must not add a
    // second answer.
    controller->finished(); // too late
    EXPECT_EQ(answers, std::vector<bool>{false});

    // A resume leaves a late outcome only a short grace.
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    // Half a second past the grace, so that the check does not fall on its very edge.
    Driver().StepSeconds(screen->_resumeGraceSeconds + 0.5);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // A third show that ends in true proves that giving up twice left the screen usable.
    screen->ShowAd([&](bool watched) { answers.push_back(watched); });
    controller->finished();
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true}));
}

TEST_F(AdsManagerTest, AnOutcomeAfterTheScreenIsGoneReachesNothing)
{
    InitializeAt(At(0));
    auto* screen = Screen();
    Ready();
    bool reached = false;
    screen->ShowAd([&](bool) { reached = true; });
    Engine::Object::Destroy(screen->GetGameObject());
    // The step lets the destruction complete before the outcome arrives. The screen's callback
    // must then stay silent, while the manager still clears its own record of a displayed ad.
    Step();
    controller->finished();
    EXPECT_FALSE(reached);
    EXPECT_FALSE(manager->IsRewardedAdDisplayed);
}

TEST_F(AdsManagerTest, TheStartUpStepWaitsForItsGateThenRegistersWithoutWaitingForTheNetwork)
{
    std::function<void()> open;
    auto* task = Engine::GameObject::Create("InitializeAdsManager")->AddComponent<Korrin::Advertisement::InitializeAdsManager>();
    // The gate keeps the continuation it is given, so the task cannot go on until the test calls
    // open.
    task->_waitBeforeInitialize = [&](std::function<void()> cleared) { open = std::move(cleared); };
    task->Initialize();
    Korrin::Tasks::BaseTask::ActivateGuarded(task);
    Step(3);
    // Three frames have passed and the controller holds no callback, so the manager has not been
    // asked to initialise yet.
    EXPECT_FALSE(controller->initialize);
    EXPECT_FALSE(AppServiceLocator::Instance().Get<AdsManager>(ServiceLocatorScope::Application));
    ASSERT_TRUE(open);
    open();
    Step(2);
    // The controller now holds the start-up callback, but nobody calls it. The task succeeds and
    // registers the manager all the same, while the manager itself remains uninitialised.
    EXPECT_TRUE(controller->initialize);
    EXPECT_EQ(task->State(), Korrin::Tasks::State::Success);
    EXPECT_EQ(AppServiceLocator::Instance().Get<AdsManager>(ServiceLocatorScope::Application).get(), manager);
    EXPECT_FALSE(manager->IsInitialized());
}

TEST_F(AdsManagerTest, TheManagerOutlivesASceneLoad)
{
    // The new scene is empty, so the instance found afterwards can only be the one made by the
    // fixture.
    LoadScene("Next", [](Engine::SceneInstance&) {});
    Step();
    EXPECT_EQ(AdsManager::Instance(), manager);
}

} // namespace
