/*
 * Checks that the first frame of a chosen scene is logged once with the time since the process
 * started, and that the scenes loaded before and after it add no Info line.
 */
#include <gtest/gtest.h>

#include "app/FirstFrameLog.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

namespace {

class FirstFrameLogTest : public Testing::EngineFixture {};

TEST_F(FirstFrameLogTest, TheFirstFrameOfTheMenuIsLoggedOnceWithItsTime)
{
    Runtime().RegisterScene("Loader", [](Engine::SceneInstance&) {});
    Runtime().RegisterScene("MainMenu", [](Engine::SceneInstance&) {});
    Engine::LogCapture log;
    // The start lies two seconds in the past, so the logged time begins with "2." as long as the
    // steps below take under a second.
    App::FirstFrameLog startTime(Runtime(), "MainMenu", std::chrono::steady_clock::now() - std::chrono::seconds(2));
    Runtime().LoadScene("Loader");
    Step(3);
    EXPECT_FALSE(log.Contains("Start-up:"));
    Runtime().LoadScene("MainMenu");
    Step(3);
    Runtime().LoadScene("Loader");
    Step();
    Runtime().LoadScene("MainMenu");
    Step();
    ASSERT_EQ(log.Count(Engine::LogLevel::Info), 1u);
    const auto& line = log.Entries().front().message;
    EXPECT_NE(line.find("the first frame of MainMenu was drawn 2."), std::string::npos) << line;
    EXPECT_NE(line.find(" s after the process started."), std::string::npos) << line;
}

} // namespace
