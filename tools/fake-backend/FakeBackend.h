#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace Tools {

// A loopback stand-in for the game's backend: every path the client calls, with its records,
// state in memory. Tests start it in-process on 127.0.0.1 on a free port; it also runs by hand
// (the fake-backend program). Switches make it answer 401, 500, a non-JSON body or an empty
// body, or hold replies until released.
class FakeBackend final {
public:
    enum class Mode { Normal, Unauthorized, ServerError, NotJson, Empty };

    struct RecordedRequest {
        std::string method;
        std::string path;  // without the base path
        std::string query; // as sent
        std::string body;
        bool authorized = false; // carried a bearer token
    };

    explicit FakeBackend(std::string basePath = "/redeem");
    ~FakeBackend();
    FakeBackend(const FakeBackend&) = delete;
    FakeBackend& operator=(const FakeBackend&) = delete;

    // Binds 127.0.0.1 (port 0: a free one) and serves on a thread; false when it can't bind.
    bool Start(int port = 0);
    void Stop();
    int Port() const { return _port; }
    // The address the game takes as its server URL, e.g. "http://127.0.0.1:40123/redeem".
    std::string ServerUrl() const;

    // The next `times` replies (every reply when < 0) follow the mode, then Normal again.
    void SetMode(Mode mode, int times = -1);
    // From now on about half the replies misbehave at random (seeded): 401, 500, malformed JSON,
    // an empty body, a reply seconds late, or the connection dropped before the reply.
    void SetChaos(std::uint32_t seed);
    // Held replies wait until released (or the server stops).
    void HoldReplies(bool hold);
    // Makes every access token issued so far expire (a refresh buys a new one).
    void ExpireAccessTokens();
    // Known from the start: "WELCOME" (coins and gems), "STARTER" (three items, packs 21 and
    // 27), "NEONS" (pack 198) and "EXPIRED", which answers success false.
    void AddRedeemCode(const std::string& code, const std::string& payload, bool success = true);

    std::vector<RecordedRequest> Requests() const;
    std::size_t RequestCount() const;

    struct PlayerRecord {
        std::uint64_t id = 0;
        std::string deviceId;
        std::string nickname;
        std::uint64_t level = 0;
        std::string avatarData;
        std::optional<std::vector<std::uint8_t>> customData;
    };

    // Another player, who never signs in here: their profile is what getOtherUserInfo answers.
    std::uint64_t AddPlayer(const std::string& nickname, std::uint64_t level, const std::string& avatarData,
                            std::optional<std::vector<std::uint8_t>> customData);
    // A copy of the player's record as the backend holds it now.
    std::optional<PlayerRecord> FindPlayer(std::uint64_t id) const;

private:
    struct ScoreRecord {
        std::uint64_t score = 0;
        std::optional<std::vector<std::uint8_t>> data;
    };
    struct Leaderboard {
        std::uint64_t id = 0;
        std::string name;
        std::map<std::uint64_t, ScoreRecord> scores; // by player id
    };

    void Handle(const httplib::Request& request, httplib::Response& response);
    void Route(const std::string& method, const std::string& path, const httplib::Request& request,
               httplib::Response& response);
    PlayerRecord* Authorize(const httplib::Request& request);
    Leaderboard& Board(const std::string& name);
    std::string InfoJson(const Leaderboard& board, bool withScores, const std::vector<std::uint64_t>& extra,
                         std::int64_t count) const;

    std::string _basePath;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    bool _hold = false;
    bool _stopping = false;
    Mode _mode = Mode::Normal;
    int _modeTimes = -1;
    std::optional<std::mt19937> _chaos;
    std::vector<RecordedRequest> _requests;
    std::map<std::uint64_t, PlayerRecord> _players;
    std::map<std::string, std::uint64_t> _accessTokens;  // token -> player id
    std::map<std::string, std::uint64_t> _refreshTokens; // token -> player id
    std::map<std::string, Leaderboard> _leaderboards;
    struct RedeemCode {
        bool success = true;
        std::string payload;
    };
    std::map<std::string, RedeemCode> _codes;
    std::uint64_t _nextId = 1;
    std::uint64_t _tokenCounter = 0;
};

} // namespace Tools
