/*
 * Checks the online client request by request against a scripted HTTP client: what each operation
 * sends, how replies and failures come back, and what the session does on sign-in, refresh and
 * sign-out. Make creates a client whose sign-in is still under way, while SignedIn gives one that
 * is signed in and whose sign-in request is not counted, so request counts start from zero there.
 * Replies are looked up by path when a request is sent, so a test may change them after signing
 * in. Operations finish while the driver steps the engine, and Finish has to succeed before a
 * result or an error is read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Guid.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Services/Online/PersistentDeviceID.h"
#include "tests/game/Services/Online/OnlineTestSupport.h"

using namespace OnlineTesting;
using DragRacing::Services::Online::OnlineServiceSaveData;
using DragRacing::Services::Online::PersistentDeviceID;
using Engine::HttpMethod;
using Engine::HttpResponse;

namespace {

// The trailing underscore keeps the fixture's name apart from the client class OnlineService,
// which the tests call by its plain name.
class OnlineService_ : public OnlineFixture {};

// Starts an operation and reports only whether it is done, whatever its result type.
using Start = std::function<std::function<bool()>(OnlineService&)>;
// Copies the operation into the returned function, which keeps it alive for as long as the test
// polls it. The result type disappears behind a plain bool, so operations of different types fit
// into one table.
template <class T>
std::function<bool()> Track(Engine::Async<T> operation)
{
    return [operation] { return operation.IsDone(); };
}

// One expected request. The path has no leading slash, as the test puts the server address and a
// slash in front of it.
struct Row {
    const char* name;
    Start start;
    HttpMethod method;
    std::string path; // with the query
    std::string body; // empty: no body
    bool authorized;
};

std::vector<Row> Rows()
{
    // 1 shifted by 63 is 9223372036854775808, one more than the largest signed 64-bit number. A
    // score that passed through a signed type on its way to JSON would come out negative.
    const std::uint64_t big = std::uint64_t{1} << 63;
    // The bodies are compared as exact text, so the order of the keys counts, and absent values
    // must appear as null. An empty byte array becomes an empty string and an absent one becomes
    // null. Booleans in a query are written True and False with a capital, but in lower case in
    // JSON. The redeem code a/b?c#d e is sent as a%2Fb%3Fc%23d%20e, so that its slash, question
    // mark and hash stay part of one path segment.
    return {
        {"LeaderboardReportScore", [=](OnlineService& s) { return Track(s.LeaderboardReportScore("weekly", big, std::vector<std::uint8_t>{1, 2}, std::nullopt)); },
         HttpMethod::Post, "leaderboard/weekly/reportScore", R"({"score":9223372036854775808,"data":"AQI=","sData":null})", true},
        {"LeaderboardGetTop", [](OnlineService& s) { return Track(s.LeaderboardGetTop("weekly", 50, true, std::vector<std::uint64_t>{1, 2, 3})); },
         HttpMethod::Post, "leaderboard/weekly/getTop", R"({"count":50,"includeSelf":true,"includeFriends":[1,2,3]})", true},
        {"LeaderboardGetTop without friends", [](OnlineService& s) { return Track(s.LeaderboardGetTop("weekly", 10, false, std::nullopt)); },
         HttpMethod::Post, "leaderboard/weekly/getTop", R"({"count":10,"includeSelf":false,"includeFriends":null})", true},
        {"LeaderboardGetAllInfo", [](OnlineService& s) { return Track(s.LeaderboardGetAllInfo()); },
         HttpMethod::Get, "leaderboard/getAllInfo", "", true},
        {"LeaderboardGetInfo", [](OnlineService& s) { return Track(s.LeaderboardGetInfo("weekly")); },
         HttpMethod::Get, "leaderboard/weekly/getInfo", "", true},
        {"LeaderboardGetRewards", [](OnlineService& s) { return Track(s.LeaderboardGetRewards(true)); },
         HttpMethod::Get, "leaderboard/getRewards?unclaimedOnly=True", "", true},
        {"LeaderboardGetRewards all", [](OnlineService& s) { return Track(s.LeaderboardGetRewards(false)); },
         HttpMethod::Get, "leaderboard/getRewards?unclaimedOnly=False", "", true},
        {"LeaderboardClaimReward", [](OnlineService& s) { return Track(s.LeaderboardClaimReward(9)); },
         HttpMethod::Post, "leaderboard/claimReward", R"({"id":9})", true},
        {"NewsGetLatestDateTime", [](OnlineService& s) { return Track(s.NewsGetLatestDateTime()); },
         HttpMethod::Get, "news/zorvane/latestDateTime", "", true},
        {"NewsGetLatest", [](OnlineService& s) { return Track(s.NewsGetLatest("en")); },
         HttpMethod::Get, "news/zorvane/latest/en", "", true},
        {"PlayerGetUserInfo", [](OnlineService& s) { return Track(s.PlayerGetUserInfo()); },
         HttpMethod::Get, "player/getUserInfo", "", true},
        {"PlayerGetOtherUserInfo", [](OnlineService& s) { return Track(s.PlayerGetOtherUserInfo(42)); },
         HttpMethod::Get, "player/getOtherUserInfo?otherPlayerId=42", "", true},
        {"PlayerSetNickname", [](OnlineService& s) { return Track(s.PlayerSetNickname("Zoë")); },
         HttpMethod::Post, "player/setNickname", R"({"nickname":"Zoë"})", true},
        {"PlayerGetNickname", [](OnlineService& s) { return Track(s.PlayerGetNickname()); },
         HttpMethod::Get, "player/getNickname", "", true},
        {"PlayerSetCustomData empty", [](OnlineService& s) { return Track(s.PlayerSetCustomData(std::vector<std::uint8_t>{})); },
         HttpMethod::Post, "player/setCustomData", R"({"customData":""})", true},
        {"PlayerSetCustomData absent", [](OnlineService& s) { return Track(s.PlayerSetCustomData(std::nullopt)); },
         HttpMethod::Post, "player/setCustomData", R"({"customData":null})", true},
        {"PlayerGetCustomData", [](OnlineService& s) { return Track(s.PlayerGetCustomData()); },
         HttpMethod::Get, "player/getCustomData", "", true},
        {"PlayerSetLevel", [](OnlineService& s) { return Track(s.PlayerSetLevel(12)); },
         HttpMethod::Post, "player/setLevel", R"({"level":12})", true},
        {"PlayerSetAvatarData", [](OnlineService& s) { return Track(s.PlayerSetAvatarData("face:1")); },
         HttpMethod::Post, "player/setAvatarData", R"({"avatarData":"face:1"})", true},
        {"PlayerDeleteAccount", [](OnlineService& s) { return Track(s.PlayerDeleteAccount()); },
         HttpMethod::Delete, "player/deleteAccount", "", true},
        {"RedeemCodeGet", [](OnlineService& s) { return Track(s.RedeemCodeGet("a/b?c#d e")); },
         HttpMethod::Get, "code/zorvane/a%2Fb%3Fc%23d%20e", "", true},
        {"Logout", [](OnlineService& s) { return Track(s.Logout()); },
         HttpMethod::Post, "player/logOut", "", true},
        {"Login", [](OnlineService& s) { return Track(s.Login()); },
         HttpMethod::Post, "player/logIn",
         std::string(R"({"gameName":"zorvane","deviceId":")") + DeviceId +
             R"(","facebookId":null,"signWithAppleToken":null,"googleSignInToken":null,"proposedNickname":null})",
         true},
    };
}

} // namespace

TEST_F(OnlineService_, EveryOperationSendsItsMethodPathQueryAndExactBody)
{
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        // Each row gets a new client, because some rows, such as Logout and PlayerDeleteAccount,
        // end the session and would make the rows after them fail.
        auto service = SignedIn();
        auto done = row.start(*service);
        ASSERT_TRUE(Driver().StepUntil(done, 20));
        ASSERT_EQ(http->Requests().size(), 1u);
        const auto& request = http->Requests()[0];
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.url, std::string(Server) + "/" + row.path);
        EXPECT_EQ(request.body, row.body);
        const std::string* type = request.FindHeader("Content-Type");
        // A request without a body must not declare a content type. This covers the GET and DELETE
        // rows, and also Logout, which is a POST with nothing in it.
        if (row.body.empty()) {
            EXPECT_FALSE(type);
        } else {
            // A missing header is compared as an empty string, so it is reported as a mismatch
            // instead of being read through a null pointer.
            EXPECT_EQ(type ? *type : "", "application/json; charset=utf-8");
        }
        const std::string* auth = request.FindHeader("Authorization");
        EXPECT_EQ(auth != nullptr, row.authorized);
        if (auth) {
            EXPECT_EQ(*auth, "Bearer T1");
        }
    }
}

TEST_F(OnlineService_, TheFirstSignInSendsTheDeviceIdWithoutAuthorization)
{
    auto service = Make();
    // The request is already there when Make returns, so creating the client is what sends it.
    // There is no token yet and therefore no Authorization header, whereas a Login on a signed-in
    // client does carry one.
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(PathOf(0), "player/logIn");
    EXPECT_FALSE(http->Requests()[0].FindHeader("Authorization"));
    auto wait = service->WaitForLogin();
    ASSERT_TRUE(Finish(wait));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, "Logged in successfully, player ID: 77, nickname: Ace"));
}

TEST_F(OnlineService_, RecordsAreReadFromTheReply)
{
    auto service = SignedIn();
    // The reply mixes the forms the reader has to handle: an interval of days and time, where
    // 7.00:00:00 means seven days, a time with an offset, a null that leaves its field absent, and
    // an unknown key that is ignored.
    replies["leaderboard/weekly/getInfo"] = [](const Engine::HttpRequest&) {
        return HttpResponse::FromStatus(200, R"({"id":3,"name":"weekly","lowestIsBest":true,"resetInterval":"7.00:00:00",)"
                                             R"("nextReset":"2027-01-04T00:00:00+00:00","nextResetRemainingSeconds":null,"extra":1})");
    };
    auto info = service->LeaderboardGetInfo("weekly");
    ASSERT_TRUE(Finish(info));
    ASSERT_TRUE(info.Result());
    EXPECT_EQ(info.Result()->id, 3u);
    EXPECT_EQ(info.Result()->resetInterval, Engine::TimeSpan(7, 0, 0, 0));
    EXPECT_EQ(info.Result()->nextReset, Engine::DateTime(2027, 1, 4));
    EXPECT_FALSE(info.Result()->nextResetRemainingSeconds);

    replies["player/getNickname"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(200, ""); };
    auto empty = service->PlayerGetNickname();
    ASSERT_TRUE(Finish(empty));
    EXPECT_FALSE(empty.Result()); // an empty body is no record
}

// ---- 401, refresh and retry ----

TEST_F(OnlineService_, A401RefreshesOnceAndTheRetryCarriesTheNewToken)
{
    auto service = SignedIn();
    int calls = 0;
    replies["player/getNickname"] = [&](const Engine::HttpRequest&) {
        // The counter goes up before the comparison, so the first call gets the 401 and the retry
        // gets the record.
        return ++calls == 1 ? HttpResponse::FromStatus(401, "") : HttpResponse::FromStatus(200, R"({"nickname":"Retry"})");
    };
    // The reply brings a new access token and no new refresh token, and that is enough for the
    // retry.
    replies["player/refreshToken"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(200, R"({"jwtToken":"T2"})"); };
    auto nickname = service->PlayerGetNickname();
    ASSERT_TRUE(Finish(nickname));
    EXPECT_EQ(nickname.Result()->nickname, "Retry");
    // The three requests are the call, the refresh and the retry. The refresh carries the old
    // token T1 twice, in its body and in its header; T2 first appears on the retry.
    ASSERT_EQ(http->Requests().size(), 3u);
    EXPECT_EQ(PathOf(1), "player/refreshToken");
    EXPECT_EQ(http->Requests()[1].body, R"({"jwtTokenOld":"T1","refreshToken":"R1"})");
    EXPECT_EQ(*http->Requests()[1].FindHeader("Authorization"), "Bearer T1");
    EXPECT_EQ(*http->Requests()[2].FindHeader("Authorization"), "Bearer T2");
}

TEST_F(OnlineService_, A401OnTheRetryOrOnTheRefreshFailsWithThePartsMessage)
{
    struct Case {
        const char* name;
        int refreshStatus;
        size_t requests;
    };
    // Two ways lead to the same message. When the refresh succeeds, the call is repeated and
    // refused again: call, refresh, retry, so 3 requests. When the refresh itself gets a 401,
    // there is no retry, so 2 requests.
    for (Case c : {Case{"second 401", 200, 3u}, Case{"refresh 401", 401, 2u}}) {
        SCOPED_TRACE(c.name);
        auto service = SignedIn();
        // This path answers 401 without end, so a client that refreshed more than once would
        // exceed the expected count.
        replies["player/getNickname"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(401, ""); };
        replies["player/refreshToken"] = [&](const Engine::HttpRequest&) {
            return HttpResponse::FromStatus(c.refreshStatus, R"({"jwtToken":"T2"})");
        };
        auto nickname = service->PlayerGetNickname();
        ASSERT_TRUE(Finish(nickname));
        HttpError error = ErrorOf(nickname);
        EXPECT_EQ(error.Message(), "Unauthorized even after token refresh.");
        EXPECT_EQ(error.StatusCode, 401);
        EXPECT_EQ(http->Requests().size(), c.requests);
        if (c.refreshStatus == 401) {
            // The failed refresh signed the client out.
            auto later = service->PlayerGetUserInfo();
            ASSERT_TRUE(Finish(later));
            EXPECT_EQ(ErrorOf(later).Message(), "User is not logged in.");
            // The count has not moved, so the later call failed before anything was sent.
            EXPECT_EQ(http->Requests().size(), c.requests);
        }
    }
}

TEST_F(OnlineService_, OtherFailuresCarryTheStatusAndAreNotRetried)
{
    auto service = SignedIn();
    replies["player/getNickname"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(500, "oops"); };
    replies["player/getUserInfo"] = [](const Engine::HttpRequest&) { return HttpResponse::Failure("Couldn't connect to server"); };
    // Both operations are under way together, and each has to end with its own error.
    auto failed = service->PlayerGetNickname();
    auto offline = service->PlayerGetUserInfo();
    ASSERT_TRUE(Finish(failed));
    ASSERT_TRUE(Finish(offline));
    EXPECT_EQ(ErrorOf(failed).Message(), "Request error: HTTP 500");
    EXPECT_EQ(ErrorOf(failed).StatusCode, 500);
    EXPECT_EQ(ErrorOf(offline).Message(), "Request error: Couldn't connect to server");
    // Status 0 stands for an exchange that got no HTTP answer. A failure the client raises itself,
    // such as a reply it cannot parse or a missing sign-in, carries -1 in the tests below.
    EXPECT_EQ(ErrorOf(offline).StatusCode, 0);
    // Two calls and two requests: just a 401 leads to a refresh and a retry.
    EXPECT_EQ(http->Requests().size(), 2u);
}

TEST_F(OnlineService_, AnAbandonedExchangeStillFailsWithTheClientsError)
{
    // An HTTP client that goes away mid-request (it closes with the runtime).
    struct Abandoning final : Engine::IHttpClient {
        // Returns an operation that has already failed, as if the promise behind it had been
        // dropped without a result.
        Engine::Async<HttpResponse> Send(Engine::HttpRequest) override
        {
            return Engine::Async<HttpResponse>::FromException(std::make_exception_ptr(Engine::BrokenPromise()));
        }
    };
    auto service = OnlineService::Create(Server, "zorvane", std::nullopt, std::make_shared<Abandoning>());
    // This operation does not wait for the sign-in, so it reaches the abandoning client. One that
    // waits would fail earlier with the message that the user is not logged in, as the sign-in
    // uses the same client.
    auto info = service->LeaderboardGetInfo("weekly");
    ASSERT_TRUE(Finish(info));
    EXPECT_EQ(ErrorOf(info).Message(), std::string("Request error: ") + Engine::BrokenPromise().what());
    EXPECT_EQ(ErrorOf(info).StatusCode, 0);
}

TEST_F(OnlineService_, ANonJsonReplyFailsOnlyWhenTheCallParsesIt)
{
    auto service = SignedIn();
    auto notJson = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(200, "<html>hello</html>"); };
    replies["player/setCustomData"] = notJson;
    replies["player/setLevel"] = notJson;
    // This reply is valid JSON, but -1 is not an id the record accepts. A wrong value has to fail
    // in the same way as text that is not JSON.
    replies["player/getUserInfo"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(200, R"({"id":-1})"); };
    auto parsed = service->PlayerSetCustomData(std::vector<std::uint8_t>{1});
    auto unread = service->PlayerSetLevel(3);
    auto wrongForm = service->PlayerGetUserInfo();
    ASSERT_TRUE(Finish(parsed));
    ASSERT_TRUE(Finish(unread));
    ASSERT_TRUE(Finish(wrongForm));
    EXPECT_EQ(ErrorOf(parsed).Message().rfind("Failed to parse response: ", 0), 0u);
    EXPECT_EQ(ErrorOf(parsed).StatusCode, -1);
    // PlayerSetLevel has no result to read, so the same HTML reply that fails PlayerSetCustomData
    // does no harm here.
    EXPECT_NO_THROW(unread.Result());
    EXPECT_EQ(ErrorOf(wrongForm).Message().rfind("Failed to parse response: ", 0), 0u);
}

// ---- sign-in ----

TEST_F(OnlineService_, AMalformedSignInReplyIsLoggedWithoutQuotingItsBytes)
{
    // A reply cut short in the middle of its token: the reader's own message would quote it.
    replies["player/logIn"] = [](const Engine::HttpRequest&) {
        return HttpResponse::FromStatus(200, R"({"jwtToken":"secret-token-fragment)");
    };
    auto service = Make();
    // The result of the wait is not checked, because the expectation on the next line fails anyway
    // if the message did not come.
    Driver().StepUntil([&] { return Logs().Contains("Login failed"); }, 100);
    // The log names the byte position of the error and no text from the reply. Status -1 marks a
    // failure to parse, although the server answered 200.
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "Login failed: -1 - Failed to parse response: syntax error at byte"));
    EXPECT_FALSE(Logs().Contains("secret-token-fragment"));
}

TEST_F(OnlineService_, ASignInAnswered401FailsAtOnceAndLaterCallsFailInsteadOfHanging)
{
    replies["player/logIn"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(401, ""); };
    auto service = Make();
    // The call is made while the sign-in is still open and waits for it. When the sign-in fails,
    // the waiting call has to end with an error of its own.
    auto nickname = service->PlayerSetNickname("Ace");
    ASSERT_TRUE(Finish(nickname, 10));
    EXPECT_EQ(ErrorOf(nickname).Message(), "User is not logged in.");
    EXPECT_EQ(ErrorOf(nickname).StatusCode, -1);
    EXPECT_EQ(http->Requests().size(), 1u); // the sign-in only: no refresh, nothing sent
    // The message is the general one for a 401 the client gives up on; the request count above
    // shows that no refresh took place.
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "Login failed: 401 - Unauthorized even after token refresh."));
}

TEST_F(OnlineService_, AFailedSignInIsLoggedOnceWithItsStatus)
{
    replies["player/logIn"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(503, ""); };
    auto service = Make();
    // Two calls wait for the same failed sign-in. Each gets its own error, but the sign-in is
    // logged once, not once per waiting call.
    auto info = service->PlayerGetUserInfo();
    auto other = service->PlayerGetOtherUserInfo(7);
    ASSERT_TRUE(Finish(info));
    ASSERT_TRUE(Finish(other));
    EXPECT_EQ(ErrorOf(info).Message(), "User is not logged in.");
    EXPECT_EQ(ErrorOf(other).Message(), "User is not logged in.");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 1u);
    // The status 503 is found just in the log; the waiting callers learn merely that the user is
    // not logged in.
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "Login failed: 503 - Request error: HTTP 503"));
}

// Without a server address the game plays offline: one info line, no error, and calls fail cleanly.
TEST_F(OnlineService_, WithoutAServerTheSignInLogsOneInfoLineAndNoError)
{
    auto service = Make("");
    auto info = service->PlayerGetUserInfo();
    ASSERT_TRUE(Finish(info));
    EXPECT_EQ(ErrorOf(info).Message(), "User is not logged in.");
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Info), 1u);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, "playing offline"));
}

TEST_F(OnlineService_, CallsWaitForTheSignInButUngatedOnesGoAtOnceWithoutAuthorization)
{
    // Held from before the client exists, so the sign-in stays open while the two calls are made.
    http->HoldReplies = true;
    auto service = Make();
    auto gated = service->PlayerGetNickname();
    auto ungated = service->LeaderboardGetInfo("weekly");
    Step(3);
    // The two requests are the sign-in and the leaderboard info. The nickname call is missing
    // because it still waits for a token.
    ASSERT_EQ(http->Requests().size(), 2u);
    EXPECT_EQ(PathOf(1), "leaderboard/weekly/getInfo");
    EXPECT_FALSE(http->Requests()[1].FindHeader("Authorization"));
    EXPECT_FALSE(gated.IsDone());
    http->Release(); // the sign-in's reply (and the info's) arrive
    ASSERT_TRUE(Driver().StepUntil([&] { return http->Requests().size() == 3; }, 20));
    EXPECT_TRUE(ungated.IsDone());
    EXPECT_EQ(PathOf(2), "player/getNickname");
    EXPECT_EQ(*http->Requests()[2].FindHeader("Authorization"), "Bearer T1");
    // Replies are still being held, so the nickname request, sent after the first release, needs a
    // release of its own.
    http->Release();
    ASSERT_TRUE(Finish(gated));
}

TEST_F(OnlineService_, CredentialsGoOnlyToHttpsOrThisMachine)
{
    auto plain = Make("http://backend.example.com/redeem");
    // The wait finishes although nothing was sent. A refused sign-in ends like a failed one and
    // does not leave its callers waiting.
    auto wait = plain->WaitForLogin();
    ASSERT_TRUE(Finish(wait));
    EXPECT_TRUE(http->Requests().empty()); // the device id never left
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "credentials are only sent to https"));

    // Plain http is accepted here because the address is the loopback one, where the request does
    // not leave the machine.
    auto local = SignedIn("http://127.0.0.1:8080/redeem");
    auto call = local->PlayerGetNickname();
    ASSERT_TRUE(Finish(call));
    EXPECT_EQ(*http->Requests().at(0).FindHeader("Authorization"), "Bearer T1");
}

TEST_F(OnlineService_, SecretsNeverReachTheLog)
{
    auto service = SignedIn();
    // The run is built to pass many places that might log: a sign-in, a 401, a refresh, a retry
    // that ends in a 500, and another sign-in. After it, each log entry is searched for the device
    // id, both access tokens and the refresh token.
    int calls = 0;
    replies["player/getNickname"] = [&](const Engine::HttpRequest&) {
        return ++calls == 1 ? HttpResponse::FromStatus(401, "") : HttpResponse::FromStatus(500, "");
    };
    replies["player/refreshToken"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(200, R"({"jwtToken":"T2"})"); };
    auto call = service->PlayerGetNickname();
    ASSERT_TRUE(Finish(call));
    auto again = Make();
    auto wait = again->WaitForLogin();
    ASSERT_TRUE(Finish(wait));
    for (const auto& entry : Logs().Entries())
        for (const char* secret : {DeviceId, "T1", "T2", "R1"})
            EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
}

TEST_F(OnlineService_, PathValuesThatWouldChangeTheEndpointAreRefusedBeforeSending)
{
    auto service = SignedIn();
    // Percent-encoding does not help with these values, since dots are left as they are and an
    // empty text has nothing to encode. A path step of two dots removes the step before it when an
    // address is normalised, so leaderboard/../reportScore would become reportScore, another
    // endpoint. The client therefore refuses them with status -1 and sends nothing.
    for (const char* code : {"", ".", ".."}) {
        auto redeem = service->RedeemCodeGet(code);
        ASSERT_TRUE(Finish(redeem));
        EXPECT_EQ(ErrorOf(redeem).Message().rfind("Request error: ", 0), 0u) << code;
        EXPECT_EQ(ErrorOf(redeem).StatusCode, -1);
    }
    // The same rule holds for a leaderboard name, which sits in the middle of the path and not at
    // its end.
    auto board = service->LeaderboardReportScore("..", 1, std::nullopt, std::nullopt);
    ASSERT_TRUE(Finish(board));
    EXPECT_NO_FATAL_FAILURE(ErrorOf(board));
    EXPECT_TRUE(http->Requests().empty());
}

// ---- device id ----

TEST_F(OnlineService_, TheFirstStartMakesAndKeepsADeviceId)
{
    // The fixture has stored a device id already; removing it makes this a first start.
    Korrin::Storage::PreferencesStorage::Clear(PersistentDeviceID::Key);
    auto service = SignedIn();
    auto id = Korrin::Storage::PreferencesStorage::LoadFromString(PersistentDeviceID::Key);
    ASSERT_TRUE(id);
    EXPECT_TRUE(Engine::Guid::IsGuidText(*id));
    // A new id was made, so the fixture's one did not come back by another way. The save data must
    // then report the same id as the preferences, or a later start from the save would sign in as
    // another player.
    EXPECT_NE(*id, DeviceId);
    EXPECT_EQ(service->GetSaveData()->DeviceId, *id);
    EXPECT_EQ(service->GetSaveData()->Version, 0);
}

TEST_F(OnlineService_, ADamagedStoredDeviceIdIsReplacedByANewOne)
{
    using Korrin::Storage::PreferencesStorage;
    // The stored value is damaged in two ways: a number where text belongs, and a text with
    // nothing in it.
    for (const std::function<void()>& damage : std::vector<std::function<void()>>{
             [] { PreferencesStorage::SaveToInt(PersistentDeviceID::Key, 5); },
             [] { PreferencesStorage::SavetoString(PersistentDeviceID::Key, ""); }}) {
        damage();
        std::string id = PersistentDeviceID::GetID();
        EXPECT_TRUE(Engine::Guid::IsGuidText(id)) << id;
        // The new id has to be written back. Otherwise the next call would make yet another one,
        // which the second GetID below would show.
        EXPECT_EQ(PreferencesStorage::LoadFromString(PersistentDeviceID::Key), id);
        EXPECT_EQ(PersistentDeviceID::GetID(), id);
    }
}

TEST_F(OnlineService_, ASavedDeviceIdReplacesTheStoredOneOnlyInGuidForm)
{
    const std::string saved = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";
    struct Case {
        std::optional<std::string> inSave;
        std::string expected;
        bool warned;
    };
    // A saved id in GUID form wins over the stored one. An empty or absent id leaves the stored
    // one in place without a word, as a save may simply have none. A text that is no GUID is
    // refused as well, but with one warning.
    for (const Case& c : {Case{saved, saved, false}, Case{std::string(""), DeviceId, false},
                          Case{std::nullopt, DeviceId, false}, Case{std::string("not a guid"), DeviceId, true}}) {
        SCOPED_TRACE(c.inSave.value_or("(absent)"));
        // The first case replaces the stored id with the saved one, so it is put back before each
        // case. Requests and log are cleared for the same reason, since the checks below look at
        // the first request and count warnings.
        PersistentDeviceID::SetID(DeviceId);
        http->ClearRequests();
        Logs().Clear();
        OnlineServiceSaveData data;
        data.DeviceId = c.inSave;
        auto service = OnlineService::Create(Server, "zorvane", data, http);
        EXPECT_EQ(PersistentDeviceID::GetID(), c.expected);
        ASSERT_FALSE(http->Requests().empty());
        EXPECT_NE(http->Requests()[0].body.find(c.expected), std::string::npos);
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), c.warned ? 1u : 0u);
        // Lets this client's sign-in end before the next round clears the requests, so that it
        // does not mix with the next client's.
        auto wait = service->WaitForLogin();
        ASSERT_TRUE(Finish(wait));
    }
}

TEST(OnlineServiceSaveData, WritesVersionZeroThenTheIdAndReadsItBack)
{
    DragRacing::Services::Online::OnlineServiceSaveData data;
    Engine::BinaryWriter writer;
    data.Serialize(writer);
    // Five zero bytes: four for the version 0 and one for a text length of 0, which is how an
    // absent id is written.
    EXPECT_EQ(writer.Data(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0}));
    data.DeviceId = "ab";
    Engine::BinaryWriter second;
    data.Serialize(second);
    // After the four version bytes come the length 2 and the two letters. Saves already written
    // have this layout, so a change to it would need a new version number.
    EXPECT_EQ(second.Data(), (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 'a', 'b'}));
    Engine::BinaryReader reader(second.Data());
    EXPECT_EQ(DragRacing::Services::Online::OnlineServiceSaveData::Load(reader).DeviceId, "ab");
}

TEST_F(OnlineService_, SigningOutOrDeletingTheAccountEndsTheSessionAndLaterCallsSendNothing)
{
    struct Case {
        const char* name;
        std::function<Engine::Async<void>(OnlineService&)> end;
        const char* path;
        const char* logged; // the info line it leaves, if any
    };
    const std::vector<Case> cases = {
        {"log out", [](OnlineService& s) { return s.Logout(); }, "player/logOut", "Logged out successfully"},
        {"delete account", [](OnlineService& s) { return s.PlayerDeleteAccount(); }, "player/deleteAccount", nullptr},
    };
    // Each case signs in again, because the one before it ended its session.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto service = SignedIn();
        auto ended = c.end(*service);
        ASSERT_TRUE(Finish(ended));
        // Reading the result throws if the operation failed, so this line is the check that the
        // session ended without an error.
        ended.Result();
        ASSERT_EQ(http->Requests().size(), 1u);
        EXPECT_EQ(PathOf(0), c.path);
        if (c.logged) {
            EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Info, c.logged));
        }

        auto later = service->PlayerGetNickname();
        ASSERT_TRUE(Finish(later));
        EXPECT_EQ(ErrorOf(later).Message(), "User is not logged in.");
        // Still the one request that ended the session: the later call is refused by the client
        // and does not reach the server.
        EXPECT_EQ(http->Requests().size(), 1u);
    }
}

TEST_F(OnlineService_, WithoutARefreshTokenA401FailsWithoutAskingForOne)
{
    // The reply has to be set before SignedIn, since the refresh token is taken from the sign-in.
    // Here that token is empty, so the client has nothing to refresh with.
    replies["player/logIn"] = [](const Engine::HttpRequest&) {
        return HttpResponse::FromStatus(200, R"({"id":77,"nickname":"Ace","jwtToken":"T1","refreshToken":""})");
    };
    auto service = SignedIn();
    replies["player/getNickname"] = [](const Engine::HttpRequest&) { return HttpResponse::FromStatus(401, ""); };
    auto nickname = service->PlayerGetNickname();
    ASSERT_TRUE(Finish(nickname));
    EXPECT_EQ(ErrorOf(nickname).Message(), "No refresh token available.");
    // One request means that neither a refresh nor a retry was sent after the 401.
    ASSERT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(PathOf(0), "player/getNickname");
}

TEST_F(OnlineService_, OnceSignedInWaitingForTheSignInTakesNoFrame)
{
    auto service = SignedIn();
    // The returned operation is finished already, with no engine step in between. If it took a
    // frame, each gated call would be delayed by one as well, and the request below would not be
    // counted yet.
    EXPECT_TRUE(service->WaitForLogin().IsDone());
    // A gated call goes out at once too.
    auto nickname = service->PlayerGetNickname();
    EXPECT_EQ(http->Requests().size(), 1u);
    ASSERT_TRUE(Finish(nickname));
}
