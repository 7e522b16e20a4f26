/*
 * Takes ads from consent through load and show, with AdsManager and AdMobAdsController running
 * against a local ad network and a local consent SDK. The fixture sets the SDKs in
 * PlatformServices and the volumes in AppServiceLocator, then puts controller and manager on one
 * game object. A typical test scripts the consent answer and the network's results, initialises
 * the manager, steps frames so that the callbacks arrive, and reads back the network's load log,
 * the time scale, the volumes or the analytics events. A script has to be in place before the load
 * or show that uses it.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalConsentSdk.h"
#include "engine/platform/PlatformServices.h"
#include "framework/Advertisement/AdsManager.h"
#include "framework/Advertisement/ShowRewardedAds.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Core/AdMobAdsController.h"
#include "game/Core/UMPConsentHandler.h"
#include "game/Settings/IVolumeSettings.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::AdFormat;
using Engine::ConsentChoice;
using Engine::ConsentStatus;
using Engine::LocalAdNetwork;
using Korrin::Advertisement::AdsManager;
using Korrin::Advertisement::ShowRewardedAds;
using Korrin::Advertisement::AdMob::AdMobAdsController;
using Korrin::Advertisement::AdMob::UMPConsentHandler;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// Volumes as the settings keep them: a mute caches the current ones.
class Volumes final : public DragRacing::Settings::IVolumeSettings {
public:
    // A second mute without an unmute between them would cache the zeros and lose the real
    // volumes, so comparing the volumes after a show also catches unbalanced mutes.
    void Mute() override
    {
        cachedMusic = music;
        cachedSound = sound;
        music = sound = 0;
        ++mutes;
    }
    void Unmute() override
    {
        music = cachedMusic;
        sound = cachedSound;
    }
    void SetMusicVolume(float value) override { music = value; }
    void SetSoundVolume(float value) override { sound = value; }
    float music = 0.7f, sound = 0.4f, cachedMusic = 0, cachedSound = 0;
    int mutes = 0;
};

// Keeps the logged events in order of arrival. The dependency check drops its callback without
// calling it, so code that waited for that answer would wait for ever.
class RecordingAnalytics final : public Engine::IAnalyticsSdk {
public:
    void CheckAndFixDependenciesAsync(std::function<void(Engine::AnalyticsDependencyStatus)>) override {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const std::vector<Engine::AnalyticsSdkParameter>& parameters) override
    {
        events.push_back({name, parameters});
    }
    void Flush() override {}
    std::vector<std::pair<std::string, std::vector<Engine::AnalyticsSdkParameter>>> events;
};

class AdMobTest : public Testing::EngineFixture {
protected:
    AdMobTest()
    {
        // The locator outlives a single test, so it is emptied here and again in the destructor;
        // otherwise a service of one test could be found by the next.
        AppServiceLocator::Instance().Clear();
        auto& platform = Engine::PlatformServices::Current();
        consent = std::make_shared<Engine::LocalConsentSdk>(true);
        // Network and platform share one consent object, so the loads in the network's log can
        // show the status and choice that the consent step left behind.
        network = std::make_shared<LocalAdNetwork>(consent);
        platform.SetConsentSdk(consent);
        platform.SetAdNetwork(network);
        platform.SetAnalyticsSdk(analytics);
        AppServiceLocator::Instance().Register<DragRacing::Settings::IVolumeSettings>(volumes, ServiceLocatorScope::Application);
        auto* object = Engine::GameObject::Create("Ads");
        controller = object->AddComponent<AdMobAdsController>();
        manager = object->AddComponent<AdsManager>();
        // Has to be set before Initialize: the manager passes its work to this controller, and the
        // tests call either of them on the same ads.
        manager->_androidAdsController = controller;
    }
    ~AdMobTest() override { AppServiceLocator::Instance().Clear(); }

    // Consent answered yes, the manager started and one rewarded ad ready.
    void StartReady()
    {
        consent->ScriptedAnswer = ConsentChoice::Accepted;
        manager->_loadRewardedAdOnInitize = true;
        manager->Initialize();
        // A failed ASSERT leaves just this helper; the test that called it carries on, so its
        // later checks may fail as a result of this one.
        ASSERT_TRUE(Driver().StepUntil([&] { return manager->IsRewardedAdsReady(); }, 30));
    }
    ShowRewardedAds* Screen()
    {
        // Registered before the component is added, so the screen can find the manager in the
        // locator.
        AppServiceLocator::Instance().Register<AdsManager>(manager, ServiceLocatorScope::Application);
        return Engine::GameObject::Create("Screen")->AddComponent<ShowRewardedAds>();
    }

    std::shared_ptr<Engine::LocalConsentSdk> consent;
    std::shared_ptr<LocalAdNetwork> network;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<Volumes> volumes = std::make_shared<Volumes>();
    // Both components belong to their game object; these are plain pointers and the fixture does
    // not delete them.
    AdMobAdsController* controller = nullptr;
    AdsManager* manager = nullptr;
};

// The cases run one after another on the same screen and manager, so each pass also depends on the
// one before having restored the game and loaded a new ad.
TEST_F(AdMobTest, EachWayAShowEndsGivesOneOutcomeANewLoadAndTheGameBackAsItWas)
{
    struct Case {
        const char* what;
        LocalAdNetwork::ShowScript script;
        bool watched;
    };
    const Case cases[] = {
        {"closed after the reward", LocalAdNetwork::Watched(), true},
        {"closed without the reward", LocalAdNetwork::ClosedEarly(), false},
        {"failed to show", LocalAdNetwork::FailsToShow(), false},
        {"reward reported just after the close", LocalAdNetwork::RewardAfterClose(), true},
    };
    StartReady();
    auto* screen = Screen();
    // At half speed a return to a fixed scale of 1 would fail the check below; the scale from
    // before the ad has to come back.
    Engine::Time::SetTimeScale(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Driver().StepUntil([&] { return manager->IsRewardedAdsReady(); }, 30));
        network->ShowScripts.push_back(c.script);
        // Counted before the show, because the load for the next ad follows within the ten frames
        // below.
        const size_t loads = network->Loads().size();
        std::vector<bool> answers;
        bool coveredWhileShown = false;
        screen->ShowAd([&](bool watched) { answers.push_back(watched); });
        for (int i = 0; i < 10; ++i) {
            Step();
            // Paused and muted have to hold in the same frame, and one such frame is enough.
            coveredWhileShown = coveredWhileShown || (Engine::Time::TimeScale() == 0 && volumes->music == 0);
        }
        // Comparing the whole list checks value and count at once: an empty list or {true, true}
        // fails where {true} is expected. For the reward that follows the close, the close alone
        // must not settle the answer as false.
        EXPECT_EQ(answers, std::vector<bool>{c.watched});
        EXPECT_EQ(network->Loads().size(), loads + 1);
        // A show that starts with Opened must cover the game; one that fails first must never
        // pause and mute it.
        EXPECT_EQ(coveredWhileShown, c.script.Steps.front().What == LocalAdNetwork::ShowStep::Opened);
        EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0.5);
        EXPECT_FLOAT_EQ(volumes->music, 0.7f);
        EXPECT_FLOAT_EQ(volumes->sound, 0.4f);
        EXPECT_FALSE(screen->IsWaitingForAds());
    }
    // Five loads have been made by now, one by StartReady and one after each of the four shows, so
    // used ads must have been destroyed for no more than one to be left.
    EXPECT_LE(network->LiveAds(), 1);
}

TEST_F(AdMobTest, AShowWithNoAdLoadedFailsAndAsksForOne)
{
    consent->ScriptedAnswer = ConsentChoice::Accepted;
    manager->Initialize();
    Step(3);
    int failed = 0;
    // The third callback reports the failure, and it runs inside this call: the count is checked
    // before another frame is stepped. The load it triggers is looked for after three more frames.
    controller->ShowRewardedAds({}, {}, [&] { ++failed; }, "p");
    EXPECT_EQ(failed, 1);
    Step(3);
    ASSERT_EQ(network->Loads().size(), 1u);
    EXPECT_EQ(network->Loads()[0].Format, AdFormat::Rewarded);
    EXPECT_EQ(network->Loads()[0].AdUnitId, "rewarded");
}

TEST_F(AdMobTest, AFailedLoadLeavesReadinessFalseAndTheNextShowAsksAgain)
{
    consent->ScriptedAnswer = ConsentChoice::Accepted;
    // Pushed before Initialize because the first load starts from there. It is the one scripted
    // load, so the second one takes the network's normal course and succeeds.
    network->LoadScripts.push_back({false, "No fill.", 1});
    manager->_loadRewardedAdOnInitize = true;
    manager->Initialize();
    Step(5);
    EXPECT_FALSE(manager->IsRewardedAdsReady());
    EXPECT_EQ(network->LiveAds(), 0);
    auto* screen = Screen();
    // Starts as true, so a false can have come only from the callback.
    bool answer = true;
    screen->ShowAd([&](bool watched) { answer = watched; });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(Driver().StepUntil([&] { return manager->IsRewardedAdsReady(); }, 30));
    // The failed load and the one the unsuccessful show asked for; the failure itself must not add
    // another.
    EXPECT_EQ(network->Loads().size(), 2u);
}

TEST_F(AdMobTest, ALoadAskedForDuringAShowWaitsForTheCloseAndNeverDestroysTheAdOnScreen)
{
    StartReady();
    // With waits of 1, 5 and 1, the ad is still open after the 2 + 2 frames at which the loads are
    // counted, and it has closed before the 8 further frames are over.
    network->ShowScripts.push_back({{{LocalAdNetwork::ShowStep::Opened, 1}, {LocalAdNetwork::ShowStep::Reward, 5}, {LocalAdNetwork::ShowStep::Closed, 1}}, {}});
    bool watched = false;
    Screen()->ShowAd([&](bool w) { watched = w; });
    Step(2);
    // Asked through the controller and through the manager, yet the close is followed by one load,
    // not two: the count goes from 1 to 2.
    controller->LoadRewardedAds();
    manager->LoadRewardedAds();
    Step(2);
    EXPECT_EQ(network->Loads().size(), 1u);
    // The one live ad is the one on screen; loading at once would have replaced it while its
    // callbacks were still due.
    EXPECT_EQ(network->LiveAds(), 1);
    Step(8);
    EXPECT_TRUE(watched);
    EXPECT_EQ(network->Loads().size(), 2u);
}

TEST_F(AdMobTest, NothingIsLoadedBeforeTheConsentStepHasAnswered)
{
    std::function<void(ConsentChoice)> answer;
    // Keeps the form's callback instead of calling it, so consent stays open until the test
    // answers it.
    consent->Form = [&](bool, std::function<void(ConsentChoice)> a) {
        answer = std::move(a);
        return true;
    };
    // Loads are now wanted from several sides: both controller flags, the manager's flag, the
    // direct load and the show without an ad. All of them have to wait for the same answer.
    controller->_initializeRewardedAds = true;
    controller->_initializeInterstitialAds = true;
    manager->_loadRewardedAdOnInitize = true;
    manager->Initialize();
    Step(5);
    controller->LoadRewardedAds();
    controller->ShowRewardedAds({}, {}, {}, "p");
    Step(5);
    EXPECT_TRUE(network->Loads().empty());
    ASSERT_TRUE(answer);
    answer(ConsentChoice::Accepted);
    Step(3);
    ASSERT_FALSE(network->Loads().empty());
    for (const auto& load : network->Loads()) {
        EXPECT_EQ(load.Consent, ConsentStatus::Obtained);
        EXPECT_EQ(load.Choice, ConsentChoice::Accepted);
    }
    EXPECT_EQ(consent->Updates, 1); // every waiting load shared one update
}

TEST_F(AdMobTest, AfterARefusalOnlyTheRequestedAdsAreLoadedAndTheyKnowTheRefusal)
{
    consent->ScriptedAnswer = ConsentChoice::Refused;
    manager->_loadRewardedAdOnInitize = true;
    manager->Initialize();
    Step(5);
    // A refusal does not stop the rewarded ad. The status is Obtained because a no is an answer
    // too; the choice is what tells the network about the refusal.
    ASSERT_EQ(network->Loads().size(), 1u);
    EXPECT_EQ(network->Loads()[0].Format, AdFormat::Rewarded);
    EXPECT_EQ(network->Loads()[0].Consent, ConsentStatus::Obtained);
    EXPECT_EQ(network->Loads()[0].Choice, ConsentChoice::Refused);
}

TEST_F(AdMobTest, AConsentErrorIsPassedOnAndTheLoadGoesAhead)
{
    consent->UpdateError = Engine::FormError{"offline"};
    manager->Initialize();
    Step(2);
    controller->LoadRewardedAds();
    Step(3);
    ASSERT_EQ(network->Loads().size(), 1u);
    // The failed update leaves the status Unknown, and the load is made all the same, so a consent
    // error cannot block ads for good.
    EXPECT_EQ(network->Loads()[0].Consent, ConsentStatus::Unknown);
}

TEST_F(AdMobTest, APaidImpressionIsReportedWithItsValueInUnits)
{
    // The amount is in millionths of the currency unit, so 1,234,567 has to be reported as
    // 1.234567.
    network->PaidPerImpression = {1'234'567, "USD"};
    StartReady();
    network->ShowScripts.push_back(LocalAdNetwork::Watched());
    manager->ShowRewardedAds({}, {}, {}, "");
    Step(8);
    ASSERT_EQ(analytics->events.size(), 1u);
    const auto& [name, parameters] = analytics->events[0];
    EXPECT_EQ(name, "custom_ad_impression");
    ASSERT_EQ(parameters.size(), 5u);
    const char* names[] = {"ad_platform", "ad_format", "placement_id", "currency", "value"};
    // The order of the parameters is checked along with their names, as the values below are read
    // by index.
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(parameters[i].Name, names[i]);
    EXPECT_EQ(std::get<std::string>(parameters[0].Value), "AdMob");
    EXPECT_EQ(std::get<std::string>(parameters[1].Value), "rewarded");
    EXPECT_EQ(std::get<std::string>(parameters[2].Value), "unknown");
    EXPECT_EQ(std::get<std::string>(parameters[3].Value), "USD");
    EXPECT_DOUBLE_EQ(std::get<double>(parameters[4].Value), 1.234567);
}

TEST_F(AdMobTest, InterstitialsCountAsFinishedWhenClosed)
{
    consent->ScriptedAnswer = ConsentChoice::Accepted;
    manager->_loadIntersticialAdOnInitize = true;
    // With no interval to wait for, the show below can go ahead as soon as an ad is ready.
    manager->_firstAdShowInterval = 0;
    manager->Initialize();
    ASSERT_TRUE(Driver().StepUntil([&] { return manager->IsIntersticialAdsReady(); }, 30));
    // The same script makes a rewarded show answer false; for an interstitial the close alone
    // counts as finished, and the next ad is loaded without being asked for.
    network->ShowScripts.push_back(LocalAdNetwork::ClosedEarly());
    int finished = 0;
    manager->ShowIntersticialAds([&] { ++finished; }, {}, {}, "menu");
    Step(8);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Driver().StepUntil([&] { return manager->IsIntersticialAdsReady(); }, 30));
}

TEST_F(AdMobTest, BannersAreNotSupported)
{
    // The controller throws here even though nothing has been initialised, so callers must not
    // reach the banner methods.
    EXPECT_THROW(controller->LoadBannerAds(), std::logic_error);
    EXPECT_THROW(controller->ShowBanner(), std::logic_error);
    EXPECT_THROW(controller->HideBanner(), std::logic_error);
}

TEST_F(AdMobTest, AFailedNetworkStartLeavesTheManagerUninitialised)
{
    network->InitializeSucceeds = false;
    manager->Initialize();
    Step(3);
    EXPECT_FALSE(manager->IsInitialized());
}

} // namespace
