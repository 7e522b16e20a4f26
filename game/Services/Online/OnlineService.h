#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Async.h"
#include "engine/net/HttpMethod.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/IHttpClient.h"
#include "game/Services/Online/LeaderboardClaimRewardResponse.h"
#include "game/Services/Online/LeaderboardGetInfoResponse.h"
#include "game/Services/Online/LeaderboardGetRewardsResponse.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/Services/Online/LeaderboardReportScoreResponse.h"
#include "game/Services/Online/NewsGetLatestDateTimeResponse.h"
#include "game/Services/Online/NewsGetLatestResponse.h"
#include "game/Services/Online/OnlineServiceSaveData.h"
#include "game/Services/Online/PlayerCustomDataGetResponse.h"
#include "game/Services/Online/PlayerGetOtherUserInfoResponse.h"
#include "game/Services/Online/PlayerGetUserInfoResponse.h"
#include "game/Services/Online/PlayerLogInResponse.h"
#include "game/Services/Online/PlayerNicknameGetResponse.h"
#include "game/Services/Online/PlayerNicknameSetResponse.h"
#include "game/Services/Online/RedeemCodeGetResponse.h"

namespace DragRacing::Services::Online {

// The game's client of the backend (JSON over HTTPS with bearer tokens). It signs in by device
// id when it is made, refreshes its access token once after a 401, and every failure reaches
// the caller as one HttpRequestException. Operations run on the main loop; each keeps the
// client alive until it ends, so a client replaced in the locator finishes its requests.
class OnlineService final : public std::enable_shared_from_this<OnlineService> {
    struct Key {};

public:
    class HttpRequestException : public std::runtime_error {
    public:
        explicit HttpRequestException(const std::string& message) : std::runtime_error(message) {}
        HttpRequestException(const std::string& message, std::exception_ptr inner)
            : std::runtime_error(message), InnerException(std::move(inner))
        {
        }
        std::string Message() const { return what(); }

        std::optional<std::int64_t> StatusCode; // the HTTP status, or -1 when it has none
        std::exception_ptr InnerException;
    };

    // Query parameters in insertion order.
    using UrlParameters = std::vector<std::pair<std::string, std::string>>;

    // Makes the client and starts its sign-in (not awaited). Without an HTTP client the
    // engine's own is used.
    static std::shared_ptr<OnlineService> Create(std::string serverUrl, std::string gameName,
                                                 std::optional<OnlineServiceSaveData> saveData,
                                                 std::shared_ptr<Engine::IHttpClient> http = nullptr);
    OnlineService(Key, std::string serverUrl, std::string gameName, std::optional<OnlineServiceSaveData> saveData,
                  std::shared_ptr<Engine::IHttpClient> http);

    // Sign-in and account.
    Engine::Async<std::optional<DTO::PlayerLogInResponse>> Login();
    Engine::Async<void> WaitForLogin();
    Engine::Async<void> Logout();
    Engine::Async<void> PlayerDeleteAccount();
    std::shared_ptr<OnlineServiceSaveData> GetSaveData() const;
    // Started without a server address: every call fails, by choice rather than by fault.
    bool Offline() const { return _serverUrl.empty(); }

    // Leaderboards.
    Engine::Async<std::optional<DTO::LeaderboardReportScoreResponse>> LeaderboardReportScore(
        std::string leaderboardName, std::uint64_t score, std::optional<std::vector<std::uint8_t>> data,
        std::optional<std::vector<std::uint8_t>> sData);
    Engine::Async<std::optional<DTO::LeaderboardGetTopResponse>> LeaderboardGetTop(
        std::string leaderboardName, std::int64_t count, bool includeSelf,
        std::optional<std::vector<std::uint64_t>> includeFriends);
    Engine::Async<std::optional<std::vector<DTO::LeaderboardGetInfoResponse>>> LeaderboardGetAllInfo();
    Engine::Async<std::optional<DTO::LeaderboardGetInfoResponse>> LeaderboardGetInfo(std::string leaderboardName);
    Engine::Async<std::optional<std::vector<DTO::LeaderboardGetRewardsResponse>>> LeaderboardGetRewards(bool unclaimedOnly);
    Engine::Async<std::optional<DTO::LeaderboardClaimRewardResponse>> LeaderboardClaimReward(std::uint64_t rewardId);

    // News and redeem codes.
    Engine::Async<std::optional<DTO::NewsGetLatestDateTimeResponse>> NewsGetLatestDateTime();
    Engine::Async<std::optional<DTO::NewsGetLatestResponse>> NewsGetLatest(std::string languageCode);
    Engine::Async<std::optional<DTO::RedeemCodeGetResponse>> RedeemCodeGet(std::string redeemCode);

    // The player's profile.
    Engine::Async<std::optional<DTO::PlayerGetUserInfoResponse>> PlayerGetUserInfo();
    Engine::Async<std::optional<DTO::PlayerGetOtherUserInfoResponse>> PlayerGetOtherUserInfo(std::uint64_t otherPlayerId);
    Engine::Async<std::optional<DTO::PlayerNicknameSetResponse>> PlayerSetNickname(std::string nickname);
    Engine::Async<std::optional<DTO::PlayerNicknameGetResponse>> PlayerGetNickname();
    Engine::Async<void> PlayerSetCustomData(std::optional<std::vector<std::uint8_t>> customData);
    Engine::Async<std::optional<DTO::PlayerCustomDataGetResponse>> PlayerGetCustomData();
    Engine::Async<void> PlayerSetLevel(std::int64_t level);
    Engine::Async<void> PlayerSetAvatarData(std::string avatarData);

private:
    // One exchange with the single refresh-and-retry after a 401. carriesCredentials marks a
    // request whose body holds a credential (the sign-in's device id); such a request, and any
    // request sent while signed in, only goes to a secure address.
    template <class T>
    Engine::Async<std::optional<T>> HandleHttpRequest(Engine::HttpMethod method, std::string url,
                                                      std::optional<UrlParameters> urlParameters,
                                                      std::optional<nlohmann::ordered_json> jsonObject,
                                                      bool isSecondAttempt, bool parseResponse,
                                                      bool carriesCredentials = false);
    Engine::HttpRequest BuildRequest(Engine::HttpMethod method, const std::string& url,
                                     const std::optional<UrlParameters>& urlParameters,
                                     const std::optional<nlohmann::ordered_json>& jsonObject,
                                     bool carriesCredentials) const;
    template <class T>
    static std::optional<T> ParseResponse(const std::string& body, bool parseResponse);

    Engine::Async<void> EnsureLoggedIn();
    Engine::Async<void> RefreshToken();
    void SignOutLocally();
    std::string _deviceId() const;

    static HttpRequestException MakeError(const std::string& message, std::int64_t statusCode);
    // A value placed into a path, percent-encoded; "", "." and ".." are refused because they
    // would change which endpoint the path names.
    static std::string PathSegment(const std::string& value);

    std::string _serverUrl;
    std::string _gameName;
    bool _loginInProgress = false;
    bool _loggedIn = false;
    std::string _jwtToken;
    std::string _refreshToken;
    std::uint64_t _playerId = 0;
    std::string _playerNickname;

    std::shared_ptr<Engine::IHttpClient> _http;
};

} // namespace DragRacing::Services::Online
