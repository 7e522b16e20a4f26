/*
 * Exercises the file-backed and process-backed platform services against a temporary data
 * directory, checking results on disk and through return values. The analytics part follows events
 * from LogEvent through an in-memory buffer to lines written at pause and quit. The asynchronous
 * calls share one rule: nothing completes inside the call itself, so a Step of the runtime must
 * come between starting work and reading its result. The remote configuration part runs one
 * platform object through a good fetch and several bad ones, then builds a second over the same
 * cache.
 */
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/FileRemoteConfigPlatform.h"
#include "engine/platform/JsonLinesAnalyticsSdk.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/XdgOpenBrowser.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Engine;

class PlatformStandIns : public Testing::EngineFixture {
protected:
    void Write(const std::filesystem::path& path, const std::string& text)
    {
        // The stream is a temporary, so it is closed and flushed at the end of this statement and
        // a fetch that follows sees the whole text.
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string Read(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PlatformStandIns, AnalyticsEventsBecomeTypedJsonLinesWrittenOnPause)
{
    auto& platform = PlatformServices::Of(Runtime());
    auto sdk = platform.AnalyticsSdk();
    sdk->LogEvent("RaceWon", {{"race_name", std::string("Campaign_1")}, {"race_time_ms", std::int64_t{12345}}, {"ratio", 1.5}});
    const auto file = DataDir() / "analytics" / "events.jsonl";
    EXPECT_FALSE(std::filesystem::exists(file)); // buffered until the application pauses
    Runtime().SendApplicationPause(true);
    sdk->LogEvent("Second", {});
    // The second event came after the pause, so only quitting can bring it to disk, and it has to
    // be added behind the first line instead of replacing it.
    Runtime().SendApplicationQuit();

    std::istringstream lines(Read(file));
    std::string first, second;
    std::getline(lines, first);
    std::getline(lines, second);
    auto a = nlohmann::json::parse(first);
    EXPECT_EQ(a["seq"], 1);
    EXPECT_EQ(a["name"], "RaceWon");
    EXPECT_EQ(a["utc"].get<std::string>().back(), 'Z');
    // JSON arrays compare in order, so this fixes the order of the parameters as well as the type
    // names: int64 gives "long" and double gives "double".
    EXPECT_EQ(a["parameters"], nlohmann::json::parse(R"([{"name":"race_name","type":"string","value":"Campaign_1"},
        {"name":"race_time_ms","type":"long","value":12345},{"name":"ratio","type":"double","value":1.5}])"));
    EXPECT_EQ(nlohmann::json::parse(second)["seq"], 2);
}

TEST_F(PlatformStandIns, TheDependencyCheckAnswersOnTheMainLoop)
{
    JsonLinesAnalyticsSdk sdk(DataDir() / "events.jsonl");
    bool answered = false;
    sdk.CheckAndFixDependenciesAsync([&](AnalyticsDependencyStatus) { answered = true; });
    EXPECT_FALSE(answered);
    Step();
    EXPECT_TRUE(answered);
}

TEST_F(PlatformStandIns, AFetchReadsTheFileCachesItAndAFailedOneKeepsTheSnapshot)
{
    const auto source = DataDir() / "remote.json";
    const auto cache = DataDir() / "cache.json";
    // Season is a nested object while Text is a string that itself holds JSON; GetJson has to
    // return compact JSON text for both.
    Write(source, R"({"Season": {"SeasonId": "s1"}, "Text": "{\"a\":1}"})");
    {
        FileRemoteConfigPlatform platform(source, cache);
        EXPECT_EQ(platform.GetConfig("settings"), nullptr);
        int completed = 0;
        // Adds one only for a successful response, so the count must still be 1 after the four
        // failing rounds.
        platform.FetchCompleted.Subscribe([&](const ConfigResponse& r) { completed += r.requestStatus == ConfigRequestStatus::Success; });
        auto fetch = platform.FetchConfigsAsync("settings", {}, {});
        EXPECT_FALSE(fetch.IsDone()); // never inside the call
        Step();
        ASSERT_TRUE(fetch.IsDone());
        EXPECT_FALSE(fetch.IsFaulted());
        EXPECT_EQ(completed, 1);
        auto config = platform.GetConfig("settings");
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->origin, ConfigOrigin::Remote);
        EXPECT_EQ(config->GetJson("Season", "{}"), R"({"SeasonId":"s1"})");
        EXPECT_EQ(config->GetJson("Text", "{}"), R"({"a":1})");
        EXPECT_EQ(config->GetJson("Missing", "{}"), "{}");

        // A missing file, a syntax error, an oversized file and an injected failure all fail
        // and keep what was there.
        const std::string big(FileRemoteConfigPlatform::MaxSnapshotBytes + 1, ' ');
        // Round 0 writes nothing after the removal, which makes it the missing file case.
        for (int round = 0; round < 4; ++round) {
            std::filesystem::remove(source);
            if (round == 1) Write(source, "{\"Season\": ");
            // Trailing spaces are legal after a JSON value, so this file would parse; only its
            // size can make the fetch fail.
            if (round == 2) Write(source, "{}" + big);
            if (round == 3) {
                Write(source, "{}");
                // The file is valid here, so the failure can come from the flag alone.
                platform.FailNextFetch = true;
            }
            auto failed = platform.FetchConfigsAsync("settings", {}, {});
            Step();
            ASSERT_TRUE(failed.IsFaulted()) << round;
            EXPECT_EQ(platform.RequestStatus(), ConfigRequestStatus::Failed);
            // Compares pointers, not contents: a failed fetch must leave the very same snapshot
            // object in place.
            EXPECT_EQ(platform.GetConfig("settings"), config) << round;
        }
        EXPECT_EQ(completed, 1);
    }
    // The next run starts from the cached snapshot.
    FileRemoteConfigPlatform next(source, cache);
    // The source now holds "{}" and no fetch has run on this object, so the value s1 can only have
    // come from the cache file.
    auto cached = next.GetConfig("settings");
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->origin, ConfigOrigin::Cached);
    EXPECT_EQ(cached->GetJson("Season", "{}"), R"({"SeasonId":"s1"})");
}

TEST_F(PlatformStandIns, TheBrowserTakesOnlyWebAddressesAndStartsItsProgramWithoutAShell)
{
    EXPECT_TRUE(XdgOpenBrowser::IsWebAddress("https://example.com/x?a=1&b=2"));
    EXPECT_TRUE(XdgOpenBrowser::IsWebAddress("HTTP://example.com"));
    for (const char* bad : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "-https://x", "https://x\n--help"})
        EXPECT_FALSE(XdgOpenBrowser::IsWebAddress(bad)) << bad;

    // The address reaches the program as one argument: a shell would run the second command.
    const auto marker = DataDir() / "ran";
    // The program "true" succeeds whatever its arguments, so a true result shows just that it was
    // started.
    XdgOpenBrowser browser("true");
    EXPECT_TRUE(browser.OpenURL("https://example.com/;touch " + marker.string()));
    XdgOpenBrowser missing("zorvane-no-such-program");
    EXPECT_FALSE(missing.OpenURL("https://example.com"));
    EXPECT_FALSE(browser.OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(std::filesystem::exists(marker));
}

} // namespace
