/*
 * Runs the real online client against the fake backend over loopback, to check that both sides
 * agree on the wire format, the token refresh and the failures. SetUp starts the backend, SignIn
 * creates a client for its address and waits for the sign-in, and Finish steps the engine until an
 * operation is done, because results arrive through the main loop.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Services/Online/OnlineService.h"
#include "tests/support/EngineFixture.h"
#include "tools/fake-backend/FakeBackend.h"

using DragRacing::Services::Online::OnlineService;
using Tools::FakeBackend;

namespace {

// The real client over real loopback sockets against the fake backend.
class EndToEnd : public Testing::EngineFixture {
protected:
    // A failed assertion here makes the test framework skip the test body, so no test runs without
    // a backend.
    void SetUp() override { ASSERT_TRUE(backend.Start()); }

    // Returns false when the operation does not finish within the limit. Callers assert on it
    // before they read Result().
    template <class T>
    bool Finish(const Engine::Async<T>& operation)
    {
        return Driver().StepUntil([&] { return operation.IsDone(); }, 600);
    }
    // No HTTP client is passed to Create, so the service uses its normal one. Create begins the
    // sign-in itself, and WaitForLogin just waits for its end.
    std::shared_ptr<OnlineService> SignIn()
    {
        auto service = OnlineService::Create(backend.ServerUrl(), "zorvane", std::nullopt);
        auto wait = service->WaitForLogin();
        EXPECT_TRUE(Finish(wait));
        return service;
    }

    FakeBackend backend;
};

} // namespace

TEST_F(EndToEnd, SignsInSetsANicknameAndReadsTheLeaderboard)
{
    auto service = SignIn();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, "Logged in successfully, player ID: 1"));

    auto nickname = service->PlayerSetNickname("Ace");
    ASSERT_TRUE(Finish(nickname));
    ASSERT_TRUE(nickname.Result());
    EXPECT_TRUE(nickname.Result()->successful);

    auto report = service->LeaderboardReportScore("weekly", 11'250, std::vector<std::uint8_t>{1, 2, 3}, std::nullopt);
    ASSERT_TRUE(Finish(report));
    // The score is the first on this board, so its rank is 1.
    EXPECT_EQ(report.Result()->currentRank, 1u);

    auto top = service->LeaderboardGetTop("weekly", 50, true, std::nullopt);
    ASSERT_TRUE(Finish(top));
    ASSERT_TRUE(top.Result());
    ASSERT_EQ(top.Result()->leaderboardScores.size(), 1u);
    const auto& row = top.Result()->leaderboardScores[0];
    EXPECT_EQ(row.player.nickname, "Ace");
    EXPECT_EQ(row.bestScore, 11'250u);
    EXPECT_EQ(row.data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_TRUE(top.Result()->nextReset);
}

TEST_F(EndToEnd, AnExpiredTokenIsRefreshedAndTheCallRetried)
{
    auto service = SignIn();
    // The tokens expire on the backend alone. The client still holds its old one and learns of it
    // from the refused call, which it then repeats after a refresh.
    backend.ExpireAccessTokens();
    auto nickname = service->PlayerGetNickname();
    ASSERT_TRUE(Finish(nickname));
    EXPECT_EQ(nickname.Result()->nickname, "Racer1");
    auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 4u); // sign-in, call, refresh, retry
    EXPECT_EQ(requests[2].path, "player/refreshToken");
}

TEST_F(EndToEnd, SwitchedFailuresReachTheCaller)
{
    auto service = SignIn();
    backend.SetMode(FakeBackend::Mode::ServerError, 1);
    auto failed = service->PlayerGetUserInfo();
    ASSERT_TRUE(Finish(failed));
    try {
        failed.Result();
        FAIL();
    } catch (const OnlineService::HttpRequestException& error) {
        EXPECT_EQ(error.StatusCode, 500);
        // Searching backwards from position 0 can match just at the start, so this is a check of
        // the message's beginning.
        EXPECT_EQ(std::string(error.what()).rfind("Request error: ", 0), 0u);
    }
    backend.SetMode(FakeBackend::Mode::NotJson, 1);
    auto level = service->PlayerSetLevel(4);
    ASSERT_TRUE(Finish(level));
    // The reply to PlayerSetLevel is not parsed, so text that is not JSON goes unnoticed here.
    EXPECT_NO_THROW(level.Result());

    // With the backend gone there is no status to report, but the caller still gets the same
    // exception type as for an HTTP error.
    backend.Stop();
    auto offline = service->PlayerGetNickname();
    ASSERT_TRUE(Finish(offline));
    EXPECT_THROW(offline.Result(), OnlineService::HttpRequestException);
}
