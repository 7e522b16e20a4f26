/*
 * Runs the game's own scenes from an empty data folder and checks when advertisements may load and
 * what a rewarded one gives back. One fixture owns the runtime and the drivers that step it, click
 * in it and take pictures of it, and keeps hold of the local consent and advertising services to
 * read what they recorded. A second fixture builds on it: it starts the game up to the menu, wires
 * the menu's refill hook to a rewarded ad and notes the fuel figures to compare against. Its tests
 * call the start helper first, then the refill helper.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/LocalAdNetwork.h"
#include "engine/platform/LocalConsentSdk.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/RecordingBrowser.h"
#include "engine/render/FrameRenderer.h"
#include "framework/Advertisement/AdsManager.h"
#include "framework/Advertisement/ShowRewardedAds.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Races/Onboarding.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FuelService.h"
#include "game/UI/ConsentPresenter.h"
#include "game/UI/HouseAdPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/MainMenu/OpenFuelWindow.h"
#include "tests/game/Scenes/MenuStart.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The game from a fresh data folder, on this platform's own advertising network and consent step.
class Advertisements : public ::testing::Test {
protected:
    Advertisements()
        : data(std::filesystem::temp_directory_path() / ("zorvane-ads-" + std::to_string(::getpid()))), driver(runtime), frames(runtime), ui(driver)
    {
        // The process id in the name keeps test processes running side by side apart. Ids are
        // reused, though, so a folder left under the same name is emptied first, or old saves
        // would end the fresh start.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        // The data path and the browser are set here because a test loads its first scene only
        // after construction, and start-up has to find them in place.
        runtime.PersistentDataPath = data.string();
        auto& platform = Engine::PlatformServices::Of(runtime);
        platform.SetBrowser(browser);
        // The tests need the local implementations, for the settable consent flag and the list of
        // recorded loads. The cast yields null if the platform holds another type.
        consent = std::dynamic_pointer_cast<Engine::LocalConsentSdk>(platform.ConsentSdk());
        network = std::dynamic_pointer_cast<Engine::LocalAdNetwork>(platform.AdNetwork());
        Scenes::RegisterGameScenes(runtime);
    }
    ~Advertisements() override
    {
        // The runtime is shut down while its data folder still exists; the folder goes afterwards.
        Engine::MainLoop::Shutdown(runtime);
        std::filesystem::remove_all(data);
    }

    // Null covers three cases: no window manager yet, no focused window, or a focused window of
    // another type. That lets a test poll it from the first frame of start-up.
    template <class T>
    T* Focused() const
    {
        auto* manager = Korrin::UI::WindowManager::Existing();
        return manager ? dynamic_cast<T*>(manager->FocusedWindow()) : nullptr;
    }
    bool HubShown() const
    {
        auto* hub = runtime.FindObjectOfType<UI::MainMenuScreenPresenter>(true);
        return hub && hub->IsShowed();
    }

    std::filesystem::path data;
    // Declared ahead of the driver and the renderer, which are built from it: members are
    // constructed in this order and destroyed in reverse, so the runtime outlives both.
    Engine::Runtime runtime;
    Engine::TestDriver driver;
    Engine::FrameRenderer frames;
    Testing::UiDriver ui;
    std::shared_ptr<Engine::RecordingBrowser> browser = std::make_shared<Engine::RecordingBrowser>();
    std::shared_ptr<Engine::LocalConsentSdk> consent;
    std::shared_ptr<Engine::LocalAdNetwork> network;
};

TEST_F(Advertisements, TheConsentWindowAsksAtFirstStartBeforeAnyAdAndIsChangedFromTheSettings)
{
    consent->Required = true; // what the executable asks for
    runtime.LoadScene(Scenes::LoaderScene);
    ASSERT_TRUE(ui.Until([&] { return Focused<UI::ConsentPresenter>() != nullptr; }, 900));
    ui.Seconds(0.5);
    ASSERT_TRUE(frames.SaveScreenshot("consent_window.png"));
    // The start waits for the answer, and nothing is loaded meanwhile.
    ui.Seconds(2);
    EXPECT_FALSE(HubShown());
    EXPECT_TRUE(network->Loads().empty());

    ASSERT_TRUE(ui.Click("PrivacyPolicyButton"));
    ASSERT_EQ(browser->Opened().size(), 1u);
    EXPECT_EQ(browser->Opened()[0], "https://example.com/zorvane/privacy");

    ASSERT_TRUE(ui.Click("Refuse"));
    ASSERT_TRUE(Testing::StepUntilMenu(runtime, driver, 900));
    EXPECT_EQ(consent->Choice(), Engine::ConsentChoice::Refused);
    // Refusing does not stop advertising. The first load follows the answer, and it carries the
    // refusal with it.
    ASSERT_TRUE(ui.Until([&] { return !network->Loads().empty(); }, 120));
    EXPECT_EQ(network->Loads().size(), 1u);
    EXPECT_EQ(network->Loads()[0].Format, Engine::AdFormat::Rewarded);
    EXPECT_EQ(network->Loads()[0].Choice, Engine::ConsentChoice::Refused);

    // Privacy options in the settings bring the window back to change the answer.
    ui.Seconds(0.5);
    ASSERT_TRUE(ui.Click("SettingsButton"));
    ui.Seconds(0.5);
    ASSERT_TRUE(ui.Click("PrivacyButton"));
    ASSERT_TRUE(ui.Until([&] { return Focused<UI::ConsentPresenter>() != nullptr; }, 60));
    EXPECT_TRUE(Testing::UiDriver::FindByLabel("Privacy options"));
    ASSERT_TRUE(ui.Click("Accept"));
    ui.Seconds(0.5);
    EXPECT_EQ(consent->Choice(), Engine::ConsentChoice::Accepted);
    // Accepting replaces the earlier refusal and closes the window again.
    EXPECT_FALSE(Focused<UI::ConsentPresenter>());
}

// The fuel refill window is not on this branch: the menu's fuel hook plays its flow (an ad
// refill of 4 for a watched advertisement) through the screen's rewarded-ad component, and the
// house advertisement is watched and closed in the window.
class FuelAdRefill : public Advertisements {
protected:
    // Returns void because the ASSERT macros leave a function with a plain return.
    void Start()
    {
        runtime.LoadScene(Scenes::LoaderScene);
        ASSERT_TRUE(Testing::StepUntilMenu(runtime, driver, 900));
        fuel = AppServiceLocator::Instance().Get<Services::FuelService>(ServiceLocatorScope::Application);
        ASSERT_TRUE(fuel);
        auto* opener = runtime.FindObjectOfType<UI::OpenFuelWindow>(true);
        ASSERT_TRUE(opener);
        auto* ads = opener->GetGameObject()->AddComponent<Korrin::Advertisement::ShowRewardedAds>();
        // The hook keeps a Ref rather than the raw pointer and asks it again at call time, so a
        // component that is gone by then is skipped. The fuel service is captured as a shared
        // pointer and stays alive with the hook.
        Engine::Ref<Korrin::Advertisement::ShowRewardedAds> adsRef(ads);
        auto service = fuel;
        opener->_openRefill = [adsRef, service] {
            if (auto* show = adsRef.Get())
                show->ShowAd([service](bool watched) {
                    if (watched) service->AddFuel(4, false, true);
                });
            return true;
        };
        // The wait ensures that an ad is loaded before a test asks for one. The manager may not
        // exist on the first polls, hence the null check.
        ASSERT_TRUE(ui.Until([] {
            auto* manager = Korrin::Advertisement::AdsManager::Instance();
            return manager && manager->IsRewardedAdsReady();
        }, 300));
        ui.Seconds(0.5);
        fuel->ConsumeFuel(10, true); // below the unlimited stock's cap, so a grant shows
        // Both figures are read after the consumption, so the tests can check differences: a grant
        // must give before + 4 and one more used refill.
        before = fuel->Current();
        usedBefore = fuel->GetUsedAdRefillCount();
    }
    // The game's fuel is unlimited for now, so the fuel button opens nothing: the hook it would
    // call is called as the button would.
    void RefillWithAd()
    {
        auto* opener = runtime.FindObjectOfType<UI::OpenFuelWindow>(true);
        // The checks run left to right, so an empty hook fails the assertion instead of being
        // called.
        ASSERT_TRUE(opener && opener->_openRefill && opener->_openRefill());
    }
    UI::HouseAdPresenter* Ad() const { return Focused<UI::HouseAdPresenter>(); }

    std::shared_ptr<Services::FuelService> fuel;
    std::int32_t before = 0;
    std::int32_t usedBefore = 0;
};

TEST_F(FuelAdRefill, AWatchedHouseAdGrantsFuelOnceItCloses)
{
    Start();
    RefillWithAd();
    ASSERT_TRUE(ui.Until([&] { return Ad() != nullptr; }, 60));
    // Times add up from the moment the window appears: at 1.5 s the label counts 4 s, at 3.5 s the
    // reward is still open, at 5.5 s it is earned. The countdown has to go on while the time scale
    // is 0.
    ui.Seconds(1.5);
    ASSERT_TRUE(frames.SaveScreenshot("house_ad_window.png"));
    EXPECT_TRUE(Testing::UiDriver::FindByLabel("Reward in 4 s"));
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 0); // the game stands still under the ad
    ui.Seconds(2);
    EXPECT_FALSE(Testing::UiDriver::FindByLabel("Reward earned"));
    ui.Seconds(2);
    EXPECT_TRUE(Testing::UiDriver::FindByLabel("Reward earned"));
    EXPECT_EQ(fuel->Current(), before); // nothing before the close
    ASSERT_TRUE(ui.Click("CloseButton"));
    ui.Frames(3);
    EXPECT_EQ(fuel->Current(), before + 4);
    EXPECT_EQ(fuel->GetUsedAdRefillCount(), usedBefore + 1);
    EXPECT_DOUBLE_EQ(Engine::Time::TimeScale(), 1);
    EXPECT_FALSE(Ad());
}

TEST_F(FuelAdRefill, AHouseAdClosedBeforeItsEndGrantsNothing)
{
    Start();
    RefillWithAd();
    ASSERT_TRUE(ui.Until([&] { return Ad() != nullptr; }, 60));
    // Two seconds is well inside the countdown, which the test above still finds running at 3.5 s,
    // so Back leaves the ad unwatched.
    ui.Seconds(2);
    ui.Back();
    ui.Frames(3);
    EXPECT_FALSE(Ad());
    EXPECT_EQ(fuel->Current(), before);
    EXPECT_EQ(fuel->GetUsedAdRefillCount(), usedBefore);
    // A new ad is loaded for the next try.
    EXPECT_TRUE(ui.Until([] { return Korrin::Advertisement::AdsManager::Instance()->IsRewardedAdsReady(); }, 120));
}

} // namespace
