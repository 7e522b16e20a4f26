/*
 * Talks to the game's backend over HTTP with JSON bodies. The public calls fill a request record
 * and pass it to HandleHttpRequest, which sends what BuildRequest makes and turns the reply into
 * an optional record through ParseResponse. Login, RefreshToken and SignOutLocally keep the shared
 * sign-in state: the flags, both tokens, the player's id and nickname. Calls that need an account
 * first await EnsureLoggedIn, which waits for a running sign-in. Request failures reach the
 * awaiting caller as HttpRequestException, while an empty optional means a successful reply
 * without a record.
 */
#include "game/Services/Online/OnlineService.h"

#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Guid.h"
#include "engine/io/PercentEncoding.h"
#include "engine/io/Uri.h"
#include "engine/net/CurlHttpClient.h"
#include "game/Services/Online/LeaderboardClaimRewardRequest.h"
#include "game/Services/Online/LeaderboardGetTopRequest.h"
#include "game/Services/Online/LeaderboardReportScoreRequest.h"
#include "game/Services/Online/PersistentDeviceID.h"
#include "game/Services/Online/PlayerAvatarDataSetRequest.h"
#include "game/Services/Online/PlayerCustomDataSetRequest.h"
#include "game/Services/Online/PlayerLevelSetRequest.h"
#include "game/Services/Online/PlayerLogInRequest.h"
#include "game/Services/Online/PlayerNicknameSetRequest.h"
#include "game/Services/Online/RefreshTokenRequest.h"
#include "game/Services/Online/RefreshTokenResponse.h"

namespace DragRacing::Services::Online {

using Engine::Async;
using Engine::HttpMethod;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* LogInPath = "player/logIn";

// Completes at the start of the next frame (at once when no engine runs).
Async<void> NextFrame()
{
    Engine::AsyncSource<void> source;
    auto* runtime = Engine::Runtime::TryCurrent();
    if (!runtime) {
        source.SetResult();
        return source.GetAsync();
    }
    // The handler holds a share of its own subscription, which keeps it alive after this function
    // returns; the Reset in the handler breaks that circle after one frame.
    auto subscription = std::make_shared<Engine::ScopedSubscription>();
    *subscription = runtime->OnFrameBegin.SubscribeScoped([source, subscription]() mutable {
        // The result is set first and Reset comes last, so no captured value is used after the
        // subscription has ended.
        source.SetResult();
        subscription->Reset();
    });
    return source.GetAsync();
}

// Empty text counts as blank too. The cast matters because isspace is undefined for negative char
// values, which bytes of UTF-8 text can be.
bool IsBlank(const std::string& text)
{
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

} // namespace

// ---- construction ----

std::shared_ptr<OnlineService> OnlineService::Create(std::string serverUrl, std::string gameName,
                                                     std::optional<OnlineServiceSaveData> saveData,
                                                     std::shared_ptr<Engine::IHttpClient> http)
{
    // Login calls shared_from_this, which needs a shared_ptr that already owns the object, so the
    // sign-in can't start in the constructor.
    auto service = std::make_shared<OnlineService>(Key{}, std::move(serverUrl), std::move(gameName),
                                                   std::move(saveData), std::move(http));
    // Nobody awaits the start-up sign-in; Login logs its own failure.
    service->Login();
    return service;
}

OnlineService::OnlineService(Key, std::string serverUrl, std::string gameName,
                             std::optional<OnlineServiceSaveData> saveData, std::shared_ptr<Engine::IHttpClient> http)
    : _serverUrl(std::move(serverUrl)), _gameName(std::move(gameName)), _http(std::move(http))
{
    if (!_http) _http = Engine::CurlHttpClient::ForRuntime();
    // The id in the save wins over the one in the preferences, but only a well-formed one:
    // a damaged save must not replace the account's only credential.
    if (saveData && saveData->DeviceId && !saveData->DeviceId->empty()) {
        // Without a save, or with a missing or empty id in it, the stored id is kept without a
        // warning.
        if (Engine::Guid::IsGuidText(*saveData->DeviceId))
            PersistentDeviceID::SetID(*saveData->DeviceId);
        else
            Engine::Log::Warning("[Online] The device id in the save is not a GUID; the stored one is kept.");
    }
}

std::string OnlineService::_deviceId() const { return PersistentDeviceID::GetID(); }

// A status of -1 marks errors raised on this side, where no HTTP status belongs to the failure.
OnlineService::HttpRequestException OnlineService::MakeError(const std::string& message, std::int64_t statusCode)
{
    HttpRequestException error(message);
    error.StatusCode = statusCode;
    return error;
}

// Forgets the session but not the device id, so a later Login can sign in to the same account
// again.
void OnlineService::SignOutLocally()
{
    _loggedIn = false;
    _jwtToken.clear();
    _refreshToken.clear();
    _playerNickname.clear();
    _playerId = 0;
}

std::string OnlineService::PathSegment(const std::string& value)
{
    // Dots aren't changed by percent-encoding, and a dot segment is resolved away:
    // "leaderboard/../getTop" would end up as "getTop". An empty value would leave two slashes in
    // a row.
    if (value.empty() || value == "." || value == "..")
        throw MakeError("Request error: \"" + value + "\" can't be used in a request path.", -1);
    return Engine::PercentEncoding::Encode(value);
}

// ---- the request engine ----

Engine::HttpRequest OnlineService::BuildRequest(HttpMethod method, const std::string& url,
                                                const std::optional<UrlParameters>& urlParameters,
                                                const std::optional<Json>& jsonObject, bool carriesCredentials) const
{
    Engine::HttpRequest request;
    request.method = method;
    request.url = _serverUrl + "/" + url;
    // Pairs are joined in the given order: one pair "unclaimedOnly" and "True" gives
    // "?unclaimedOnly=True", and further pairs follow after "&".
    if (urlParameters && !urlParameters->empty()) {
        request.url += "?";
        for (size_t i = 0; i < urlParameters->size(); ++i) {
            if (i > 0) request.url += "&";
            request.url += Engine::PercentEncoding::Encode((*urlParameters)[i].first) + "=" +
                           Engine::PercentEncoding::Encode((*urlParameters)[i].second);
        }
    }
    if (_serverUrl.empty()) throw MakeError("Request error: no server address is set (offline).", -1);
    // Being signed in means a token goes into the header. The sign-in request has no token yet but
    // carries the device id in its body, so Login asks for the same check through
    // carriesCredentials.
    if (_loggedIn || carriesCredentials) {
        auto target = Engine::Uri::TryParse(request.url);
        if (!target || !target->IsSecureForSecrets())
            throw MakeError("Request error: credentials are only sent to https addresses (plain http only to this machine).", -1);
    }
    if (_loggedIn) request.headers.emplace_back("Authorization", "Bearer " + _jwtToken);
    if (jsonObject) {
        // Written compactly on one line. With the replace handler, invalid UTF-8 in a string
        // becomes the replacement character instead of making dump throw.
        request.body = jsonObject->dump(-1, ' ', false, Json::error_handler_t::replace);
        request.headers.emplace_back("Content-Type", "application/json; charset=utf-8");
    }
    return request;
}

template <class T>
std::optional<T> OnlineService::ParseResponse(const std::string& body, bool parseResponse)
{
    // No value is returned when the caller doesn't want the body, when it is blank and when it is
    // a JSON null. None of these is an error here; a caller that needs a record, such as Login,
    // must check for it.
    if (!parseResponse || IsBlank(body)) return std::nullopt;
    try {
        Json json = Json::parse(body);
        if (json.is_null()) return std::nullopt;
        return json.get<T>();
    } catch (const nlohmann::json::parse_error& error) {
        // The reader's own text quotes the bytes it choked on, which may be a token: say where only.
        throw MakeError("Failed to parse response: syntax error at byte " + std::to_string(error.byte), -1);
    } catch (const std::exception& error) {
        // Covers valid JSON that doesn't fit the record, such as a field of the wrong type, so
        // callers see the same error type as for a failed request.
        throw MakeError(std::string("Failed to parse response: ") + error.what(), -1);
    }
}

template <class T>
Async<std::optional<T>> OnlineService::HandleHttpRequest(HttpMethod method, std::string url,
                                                         std::optional<UrlParameters> urlParameters,
                                                         std::optional<Json> jsonObject, bool isSecondAttempt,
                                                         bool parseResponse, bool carriesCredentials)
{
    auto self = shared_from_this(); // the request keeps its client alive until it ends
    // Outside the try block: a missing server address or a refused target throws straight to the
    // caller and nothing is sent.
    Engine::HttpRequest request = BuildRequest(method, url, urlParameters, jsonObject, carriesCredentials);
    Engine::HttpResponse response;
    try {
        response = co_await _http->Send(std::move(request));
    } catch (const std::exception& error) {
        // The HTTP client itself went away (it closed with the runtime): still a request error.
        response = Engine::HttpResponse::Failure(error.what());
    }
    if (response.Succeeded()) {
        std::optional<T> result = ParseResponse<T>(response.body, parseResponse);
        co_return result;
    }
    if (response.statusCode == 401) {
        // This stops the repetition: a request is sent at most twice, and a 401 on the second try
        // is final.
        if (isSecondAttempt) throw MakeError("Unauthorized even after token refresh.", 401);
        // Throws when nobody is signed in or the refresh fails, and the request isn't repeated.
        // This also applies to calls that need no sign-in, such as LeaderboardGetInfo.
        co_await RefreshToken();
        // Starts again from the original arguments, so BuildRequest puts the refreshed token into
        // the header. That is why the arguments are copied into the first attempt and not moved.
        std::optional<T> retry =
            co_await HandleHttpRequest<T>(method, url, urlParameters, jsonObject, true, parseResponse, carriesCredentials);
        co_return retry;
    }
    throw MakeError("Request error: " + response.error, response.statusCode);
}

// ---- sign-in ----

Async<std::optional<DTO::PlayerLogInResponse>> OnlineService::Login()
{
    auto self = shared_from_this();
    // From here until the flag falls, EnsureLoggedIn holds back other calls instead of failing
    // them.
    _loginInProgress = true;
    std::optional<DTO::PlayerLogInResponse> response;
    std::exception_ptr failure;
    try {
        DTO::PlayerLogInRequest request;
        request.gameName = _gameName;
        request.deviceId = _deviceId();
        // Sent as a second attempt: a 401 here fails at once. A refresh would wait for this
        // very sign-in to end, and every call after it would wait for ever.
        response = co_await HandleHttpRequest<DTO::PlayerLogInResponse>(HttpMethod::Post, LogInPath, std::nullopt,
                                                                        Json(request), true, true, true);
        // A successful status with an empty body still counts as a failed sign-in, because the
        // code below reads the tokens from the record.
        if (!response) throw MakeError("The sign-in reply carried no record.", -1);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        SignOutLocally();
        // Cleared on failure as well, before the error is passed on; the waiting calls then go on
        // and find that nobody is signed in.
        _loginInProgress = false;
        std::string status, message;
        // Thrown again only to read its text and status for the log; the caller gets the same
        // exception below.
        try {
            std::rethrow_exception(failure);
        } catch (const HttpRequestException& error) {
            status = error.StatusCode ? std::to_string(*error.StatusCode) : "";
            message = error.what();
        } catch (const std::exception& error) {
            message = error.what();
        } catch (...) {
            message = "unknown error";
        }
        // Playing without a server is a choice, not a fault.
        if (_serverUrl.empty())
            Engine::Log::Info("[Online] No server address is set (--server): playing offline.");
        else
            Engine::Log::Error(Engine::Format("Login failed: {0} - {1}", status, message));
        std::rethrow_exception(failure);
    }
    // The session is filled in without a wait in between, and the progress flag falls last, so a
    // call that was held back finds the token and the player's data complete.
    _loggedIn = true;
    _jwtToken = response->jwtToken;
    _refreshToken = response->refreshToken;
    _playerId = response->id;
    _playerNickname = response->nickname;
    _loginInProgress = false;
    Engine::Log::Info(Engine::Format("Logged in successfully, player ID: {0}, nickname: {1}", std::to_string(_playerId),
                                     _playerNickname));
    co_return response;
}

// Checks the flag once per frame. It returns after a failed sign-in too, without throwing; judging
// the result is left to EnsureLoggedIn.
Async<void> OnlineService::WaitForLogin()
{
    auto self = shared_from_this();
    while (_loginInProgress) {
        co_await NextFrame();
    }
}

Async<void> OnlineService::EnsureLoggedIn()
{
    auto self = shared_from_this();
    co_await WaitForLogin();
    // Doesn't try to sign in by itself: after a failed sign-in or a logout, calls fail here until
    // Login is run again.
    if (!_loggedIn) throw MakeError("User is not logged in.", -1);
}

Async<void> OnlineService::RefreshToken()
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    // Checked before anything is sent; this error leaves the current session as it is.
    if (_refreshToken.empty()) throw MakeError("No refresh token available.", -1);
    DTO::RefreshTokenRequest request;
    request.jwtTokenOld = _jwtToken;
    request.refreshToken = _refreshToken;
    std::optional<DTO::RefreshTokenResponse> response;
    try {
        // Sent as a second attempt, because a 401 here would otherwise ask for another refresh
        // from inside this one.
        response = co_await HandleHttpRequest<DTO::RefreshTokenResponse>(HttpMethod::Post, "player/refreshToken",
                                                                         std::nullopt, Json(request), true, true);
        if (!response) throw MakeError("The token refresh reply carried no record.", -1);
    } catch (const HttpRequestException&) {
        // The old token was already refused and no new one came, so the session ends here and
        // later calls fail early in EnsureLoggedIn.
        SignOutLocally();
        throw;
    }
    // Replaces just the access token; the refresh token stays in place for the next refresh.
    _jwtToken = response->jwtToken;
}

Async<void> OnlineService::Logout()
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    // If this throws, the lines below don't run, and Logout itself doesn't clear the session. The
    // reply's body isn't parsed.
    co_await HandleHttpRequest<Json>(HttpMethod::Post, "player/logOut", std::nullopt, std::nullopt, false, false);
    SignOutLocally();
    Engine::Log::Info("Logged out successfully");
}

Async<void> OnlineService::PlayerDeleteAccount()
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    co_await HandleHttpRequest<Json>(HttpMethod::Delete, "player/deleteAccount", std::nullopt, std::nullopt, false, true);
    // Reached after the server has accepted the deletion; a failed request leaves this step out.
    SignOutLocally();
}

std::shared_ptr<OnlineServiceSaveData> OnlineService::GetSaveData() const
{
    auto data = std::make_shared<OnlineServiceSaveData>();
    data->Version = 0;
    // The constructor takes this id back from a loaded save, which ties the save to the same
    // account. No tokens are stored; a new session comes from Login.
    data->DeviceId = PersistentDeviceID::GetID();
    return data;
}

// ---- leaderboards ----

Async<std::optional<DTO::LeaderboardReportScoreResponse>> OnlineService::LeaderboardReportScore(
    std::string leaderboardName, std::uint64_t score, std::optional<std::vector<std::uint8_t>> data,
    std::optional<std::vector<std::uint8_t>> sData)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    // The arguments were taken by value, because the coroutine reads them after a wait, when the
    // caller's own variables may be gone.
    DTO::LeaderboardReportScoreRequest request;
    request.score = score;
    request.data = std::move(data);
    request.sData = std::move(sData);
    // The name is encoded as a single path segment; an unusable one throws here, before the score
    // is sent.
    std::string path = "leaderboard/" + PathSegment(leaderboardName) + "/reportScore";
    auto result = co_await HandleHttpRequest<DTO::LeaderboardReportScoreResponse>(HttpMethod::Post, path, std::nullopt,
                                                                                  Json(request), false, true);
    co_return result;
}

Async<std::optional<DTO::LeaderboardGetTopResponse>> OnlineService::LeaderboardGetTop(
    std::string leaderboardName, std::int64_t count, bool includeSelf, std::optional<std::vector<std::uint64_t>> includeFriends)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    DTO::LeaderboardGetTopRequest request;
    request.count = count;
    request.includeSelf = includeSelf;
    request.includeFriends = std::move(includeFriends);
    // The name selects the leaderboard in the path, while the body says which rows are wanted.
    std::string path = "leaderboard/" + PathSegment(leaderboardName) + "/getTop";
    auto result = co_await HandleHttpRequest<DTO::LeaderboardGetTopResponse>(HttpMethod::Post, path, std::nullopt,
                                                                             Json(request), false, true);
    co_return result;
}

Async<std::optional<std::vector<DTO::LeaderboardGetInfoResponse>>> OnlineService::LeaderboardGetAllInfo()
{
    auto self = shared_from_this();
    // No sign-in is required or waited for: the token is added when a session exists at this
    // moment, otherwise the request goes out without one.
    auto result = co_await HandleHttpRequest<std::vector<DTO::LeaderboardGetInfoResponse>>(
        HttpMethod::Get, "leaderboard/getAllInfo", std::nullopt, std::nullopt, false, true);
    co_return result;
}

Async<std::optional<DTO::LeaderboardGetInfoResponse>> OnlineService::LeaderboardGetInfo(std::string leaderboardName)
{
    auto self = shared_from_this();
    std::string path = "leaderboard/" + PathSegment(leaderboardName) + "/getInfo";
    auto result = co_await HandleHttpRequest<DTO::LeaderboardGetInfoResponse>(HttpMethod::Get, path, std::nullopt,
                                                                              std::nullopt, false, true);
    co_return result;
}

Async<std::optional<std::vector<DTO::LeaderboardGetRewardsResponse>>> OnlineService::LeaderboardGetRewards(bool unclaimedOnly)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    // The flag travels as the capitalised words True or False in the query, not as a JSON boolean.
    UrlParameters query{{"unclaimedOnly", unclaimedOnly ? "True" : "False"}};
    auto result = co_await HandleHttpRequest<std::vector<DTO::LeaderboardGetRewardsResponse>>(
        HttpMethod::Get, "leaderboard/getRewards", query, std::nullopt, false, true);
    co_return result;
}

Async<std::optional<DTO::LeaderboardClaimRewardResponse>> OnlineService::LeaderboardClaimReward(std::uint64_t rewardId)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    DTO::LeaderboardClaimRewardRequest request;
    // This is the id of the reward, not of the leaderboard it came from.
    request.id = rewardId;
    auto result = co_await HandleHttpRequest<DTO::LeaderboardClaimRewardResponse>(
        HttpMethod::Post, "leaderboard/claimReward", std::nullopt, Json(request), false, true);
    co_return result;
}

// ---- news and redeem codes ----

Async<std::optional<DTO::NewsGetLatestDateTimeResponse>> OnlineService::NewsGetLatestDateTime()
{
    auto self = shared_from_this();
    // The game name is part of the path, so an empty one fails here before any request is made.
    std::string path = "news/" + PathSegment(_gameName) + "/latestDateTime";
    auto result = co_await HandleHttpRequest<DTO::NewsGetLatestDateTimeResponse>(HttpMethod::Get, path, std::nullopt,
                                                                                 std::nullopt, false, true);
    co_return result;
}

Async<std::optional<DTO::NewsGetLatestResponse>> OnlineService::NewsGetLatest(std::string languageCode)
{
    auto self = shared_from_this();
    // Each part is encoded on its own, and the slashes between them are the literal ones written
    // here.
    std::string path = "news/" + PathSegment(_gameName) + "/latest/" + PathSegment(languageCode);
    auto result = co_await HandleHttpRequest<DTO::NewsGetLatestResponse>(HttpMethod::Get, path, std::nullopt,
                                                                         std::nullopt, false, true);
    co_return result;
}

Async<std::optional<DTO::RedeemCodeGetResponse>> OnlineService::RedeemCodeGet(std::string redeemCode)
{
    auto self = shared_from_this();
    // An empty code is refused by PathSegment, so it never turns into a request for the bare game
    // path.
    std::string path = "code/" + PathSegment(_gameName) + "/" + PathSegment(redeemCode);
    auto result = co_await HandleHttpRequest<DTO::RedeemCodeGetResponse>(HttpMethod::Get, path, std::nullopt,
                                                                         std::nullopt, false, true);
    co_return result;
}

// ---- the player's profile ----

Async<std::optional<DTO::PlayerGetUserInfoResponse>> OnlineService::PlayerGetUserInfo()
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    auto result = co_await HandleHttpRequest<DTO::PlayerGetUserInfoResponse>(HttpMethod::Get, "player/getUserInfo",
                                                                             std::nullopt, std::nullopt, false, true);
    co_return result;
}

Async<std::optional<DTO::PlayerGetOtherUserInfoResponse>> OnlineService::PlayerGetOtherUserInfo(std::uint64_t otherPlayerId)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    // The id goes into the query as decimal text, since a GET request here has no JSON body.
    UrlParameters query{{"otherPlayerId", std::to_string(otherPlayerId)}};
    auto result = co_await HandleHttpRequest<DTO::PlayerGetOtherUserInfoResponse>(
        HttpMethod::Get, "player/getOtherUserInfo", query, std::nullopt, false, true);
    co_return result;
}

Async<std::optional<DTO::PlayerNicknameSetResponse>> OnlineService::PlayerSetNickname(std::string nickname)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    DTO::PlayerNicknameSetRequest request;
    request.nickname = std::move(nickname);
    auto result = co_await HandleHttpRequest<DTO::PlayerNicknameSetResponse>(HttpMethod::Post, "player/setNickname",
                                                                             std::nullopt, Json(request), false, true);
    co_return result;
}

Async<std::optional<DTO::PlayerNicknameGetResponse>> OnlineService::PlayerGetNickname()
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    auto result = co_await HandleHttpRequest<DTO::PlayerNicknameGetResponse>(HttpMethod::Get, "player/getNickname",
                                                                             std::nullopt, std::nullopt, false, true);
    co_return result;
}

Async<void> OnlineService::PlayerSetCustomData(std::optional<std::vector<std::uint8_t>> customData)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    DTO::PlayerCustomDataSetRequest request;
    // No value and an empty list stay different up to the JSON helper that writes the record.
    request.customData = std::move(customData);
    co_await HandleHttpRequest<Json>(HttpMethod::Post, "player/setCustomData", std::nullopt, Json(request), false, true);
}

Async<std::optional<DTO::PlayerCustomDataGetResponse>> OnlineService::PlayerGetCustomData()
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    auto result = co_await HandleHttpRequest<DTO::PlayerCustomDataGetResponse>(HttpMethod::Get, "player/getCustomData",
                                                                               std::nullopt, std::nullopt, false, true);
    co_return result;
}

Async<void> OnlineService::PlayerSetLevel(std::int64_t level)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    DTO::PlayerLevelSetRequest request;
    request.level = level;
    // The last argument turns parsing off: a successful status is enough, whatever the body holds.
    co_await HandleHttpRequest<Json>(HttpMethod::Post, "player/setLevel", std::nullopt, Json(request), false, false);
}

Async<void> OnlineService::PlayerSetAvatarData(std::string avatarData)
{
    auto self = shared_from_this();
    co_await EnsureLoggedIn();
    DTO::PlayerAvatarDataSetRequest request;
    request.avatarData = std::move(avatarData);
    // As with the level, the reply's body is ignored and a failure shows as an exception.
    co_await HandleHttpRequest<Json>(HttpMethod::Post, "player/setAvatarData", std::nullopt, Json(request), false, false);
}

} // namespace DragRacing::Services::Online
