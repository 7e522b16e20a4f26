/*
 * Tests the two ways a link reaches the game: parsed from the command line into the options, or
 * handed by a second copy through a socket to the copy already running. The parsing test is a
 * plain table without an engine. The channel tests run on the engine fixture, where both sides
 * must use the same socket path to meet.
 */
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DeepLinkChannel.h"
#include "app/Options.h"
#include "engine/platform/PlatformServices.h"
#include "tests/support/EngineFixture.h"

namespace {

TEST(Options, ALinkOnTheCommandLineIsTheLaunchLink)
{
    struct Case {
        std::vector<std::string> args;
        const char* link;   // nullptr: refused
        const char* reason; // part of the error
    };
    const std::vector<Case> cases = {
        {{"zorvane://drivercard?userid=7"}, "zorvane://drivercard?userid=7", ""},
        {{"--headless", "zorvane://drivercard?userid=7", "--frames", "3"}, "zorvane://drivercard?userid=7", ""},
        {{}, "", ""},
        {{"zorvane://a", "zorvane://b"}, nullptr, "only one link"},
        {{"zorvane://a\nb"}, nullptr, "control character"},
        {{std::string(5000, 'x')}, nullptr, "longer than 4096"},
        {{"--link"}, nullptr, "unknown option"},
    };
    for (const auto& c : cases) {
        std::string error;
        auto options = App::ParseOptions(c.args, error);
        // A null link marks a refused case: no options come back and the error must contain the
        // reason, so the 5000-character argument has to mention the 4096 limit.
        if (!c.link) {
            EXPECT_FALSE(options);
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            continue;
        }
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->link, c.link);
    }
}

class DeepLinkChannelTest : public Testing::EngineFixture {
protected:
    std::string SocketPath() const { return (DataDir() / "links.sock").string(); }
};

TEST_F(DeepLinkChannelTest, TheLaunchLinkIsSetAndASecondCopysLinkArrivesOnTheMainLoop)
{
    App::DeepLinkChannel channel(Runtime(), "zorvane://drivercard?userid=1", SocketPath());
    ASSERT_TRUE(channel.Listening());
    auto links = Engine::PlatformServices::Of(Runtime()).DeepLinks();
    EXPECT_EQ(links->LaunchUrl(), "zorvane://drivercard?userid=1");
    std::vector<std::string> arrived;
    // The callback holds arrived by reference, so arrived is declared first and outlives the
    // subscription.
    auto subscription = links->OnDeepLinkActivated.SubscribeScoped([&](const std::string& link) { arrived.push_back(link); });

    // Runs on its own thread so that this one is free to step the main loop, where the link has to
    // arrive.
    auto secondCopy = std::async(std::launch::async, [this] { return App::HandLinkToRunningGame("zorvane://drivercard?userid=2", SocketPath()); });
    // Each check waits about a millisecond at most, so the loop keeps stepping until the future is
    // ready and the get below returns without blocking.
    ASSERT_TRUE(Driver().StepUntil([&] { return secondCopy.wait_for(std::chrono::milliseconds(1)) == std::future_status::ready; }, 100000));
    EXPECT_TRUE(secondCopy.get());
    EXPECT_EQ(arrived, std::vector<std::string>{"zorvane://drivercard?userid=2"});

    // A third copy without a link starts on its own: the running copy keeps its socket.
    App::DeepLinkChannel third(Runtime(), "", SocketPath());
    EXPECT_FALSE(third.Listening());
}

TEST_F(DeepLinkChannelTest, WithoutARunningCopyTheLinkIsNotHandedOff)
{
    EXPECT_FALSE(App::HandLinkToRunningGame("zorvane://drivercard?userid=2", SocketPath()));
    EXPECT_FALSE(App::HandLinkToRunningGame("zorvane://drivercard?userid=2", ""));
    EXPECT_FALSE(App::HandLinkToRunningGame("", SocketPath()));
}

} // namespace
