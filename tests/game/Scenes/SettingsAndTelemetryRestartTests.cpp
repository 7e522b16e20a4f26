/*
 * Plays the game twice on one data folder and checks that the second run finds what the first one
 * left. A GameRun takes the Loader scene through its start-up when built and shuts the main loop
 * down when destroyed, so the end of a scope in the test is the end of a run. The first scope
 * changes settings, counters and offer state through the application's services, and the second
 * reads them back from freshly started services. The services come from one process-wide locator,
 * so a run has to end before the next begins. The event file is read after both runs have shut
 * down.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <algorithm>
#include <unistd.h>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/Services/FeaturedShopOfferProvider.h"
#include "game/Services/ZorvaneRemoteConfig.h"
#include "game/Settings/SettingsWindowHandlers.h"
#include "game/Settings/ZorvaneSettings.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// One run of the game on a data folder: the Loader's start-up to its end, then whatever the test
// does, then the application ends as the platform ends it.
class GameRun {
public:
    // The data folder is set before the Loader scene loads, because start-up already reads from
    // it. Start-up counts as done once the analytics service is in the locator, with a limit of
    // 600 steps.
    explicit GameRun(const std::filesystem::path& data) : driver(runtime)
    {
        runtime.PersistentDataPath = data.string();
        DragRacing::Scenes::RegisterGameScenes(runtime);
        runtime.LoadScene(DragRacing::Scenes::LoaderScene);
        driver.StepUntil([] { return Get<DragRacing::Analytics::AnalyticsService>() != nullptr; }, 600);
        driver.Step(2);
    }
    // The body runs before the members are destroyed, so the runtime and driver still exist while
    // the application ends.
    ~GameRun() { Engine::MainLoop::Shutdown(runtime); }

    template <class T>
    static std::shared_ptr<T> Get()
    {
        return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application);
    }

    // Declared before the driver, which is built from it and must go first at the end.
    Engine::Runtime runtime;
    Engine::TestDriver driver;
};

class GameRestart : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's folder.
    // Clearing it first makes the first run a fresh install even if an old folder has the same id.
    GameRestart() : data(std::filesystem::temp_directory_path() / ("zorvane-restart-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    ~GameRestart() override { std::filesystem::remove_all(data); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a run reads it.
    void WriteRemoteConfig(const std::string& text) { std::ofstream(data / "remote_config.json") << text; }

    Engine::LogCapture logs;
    std::filesystem::path data;
};

TEST_F(GameRestart, SettingsCountersOffersAndTelemetrySurviveARestartOnTheSameDataFolder)
{
    // PriceJson is itself JSON held in a string, so its quotes stay escaped inside the raw
    // literal.
    WriteRemoteConfig(R"({"OverrideOfferData": {"Offers": [{"OfferId": "coins_small", "PriceJson": "{\"IapId\":\"store.coins\"}"}]}})");
    const Engine::DateTime shown(2026, 2, 3, 4, 5, 6, 0, Engine::DateTimeKind::Utc);
    {
        GameRun run(data);
        auto settings = GameRun::Get<DragRacing::Settings::ZorvaneSettings>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->SoundVolume(), 1.0f); // a fresh install
        EXPECT_TRUE(settings->Vibrations());
        EXPECT_FALSE(settings->MPH());
        EXPECT_TRUE(settings->DayCycle());

        DragRacing::Settings::SettingsWindowHandlers window(settings);
        window.SetMusic(false);
        window.SetMPH(true);
        window.SetDayCycle(false);
        settings->Mute(); // an ad is showing when the game is killed
        // One race here gives both the counter value of 1 and the single RaceStarted event
        // expected below.
        GameRun::Get<DragRacing::Analytics::AnalyticsService>()->LogRaceStarted("Campaign_1");

        auto offers = GameRun::Get<DragRacing::Services::FeaturedShopOfferProvider>();
        ASSERT_NE(offers, nullptr);
        std::shared_ptr<const DragRacing::Services::FeaturedShopOfferData> offer;
        ASSERT_TRUE(offers->TryGetOffer("coins_small", offer));
        EXPECT_EQ(offer->IapId, "store.coins"); // the fetched override
        offers->SetLastShownUtc("coins_small", shown);
    }
    std::filesystem::remove(data / "remote_config.json"); // the next fetch fails: the cache holds
    {
        GameRun run(data);
        auto settings = GameRun::Get<DragRacing::Settings::ZorvaneSettings>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(settings->SoundVolume(), 1.0f); // not left muted
        EXPECT_EQ(settings->MusicVolume(), 0.0f);
        EXPECT_TRUE(settings->MPH());
        EXPECT_FALSE(settings->DayCycle());

        std::int32_t started = 0;
        EXPECT_TRUE(GameRun::Get<DragRacing::Analytics::AnalyticsService>()->TryGetCountValue(
            DragRacing::Analytics::CounterID::RacesStarted, started));
        EXPECT_EQ(started, 1);
        auto offers = GameRun::Get<DragRacing::Services::FeaturedShopOfferProvider>();
        EXPECT_EQ(offers->GetLastShownUtc("coins_small"), shown);
        std::shared_ptr<const DragRacing::Services::FeaturedShopOfferData> offer;
        ASSERT_TRUE(offers->TryGetOffer("coins_small", offer));
        EXPECT_EQ(offer->IapId, "store.coins");
        // Tells the cached copy from a new fetch, which the offer's id alone could not show.
        EXPECT_EQ(GameRun::Get<DragRacing::Services::ZorvaneRemoteConfig>()->LastOrigin(), Engine::ConfigOrigin::Cached);
    }

    // Both runs' lifecycle events, in order, each start-up before its first frame.
    std::ifstream in(data / "analytics" / "events.jsonl");
    std::vector<std::string> names;
    // Each line of the file is one JSON object.
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    const std::vector<std::string> firstRun(names.begin(), names.begin() + 2);
    EXPECT_EQ(firstRun, (std::vector<std::string>{"startup_begin", "startup_first_frame"}));
    EXPECT_EQ(std::count(names.begin(), names.end(), "startup_begin"), 2);
    // One, not two: the second run doesn't write the first run's event again.
    EXPECT_EQ(std::count(names.begin(), names.end(), "RaceStarted"), 1);
    // The test asks for no pause itself, so these come from the two runs ending.
    EXPECT_EQ(std::count(names.begin(), names.end(), "app_pause_begin"), 2);
}

} // namespace
