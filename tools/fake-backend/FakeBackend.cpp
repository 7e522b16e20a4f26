/*
 * Answers the game's online requests over local HTTP, with players, tokens, leaderboards and codes
 * kept in memory. Start binds the port and runs the listener on a thread of its own. Each request
 * reaches Handle, which records it, may hold it back or spoil its reply, and otherwise passes it
 * to Route for the proper answer. One mutex guards the state shared by the test's calls and the
 * server's threads; Route and its helpers expect Handle to hold it. Stop must wake the held
 * requests before it can join the listener.
 */
#include "tools/fake-backend/FakeBackend.h"

#include <algorithm>
#include <chrono>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/Services/Online/LeaderboardGetInfoResponse.h"
#include "game/Services/Online/LeaderboardGetTopRequest.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/Services/Online/LeaderboardReportScoreRequest.h"
#include "game/Services/Online/LeaderboardReportScoreResponse.h"
#include "game/Services/Online/NewsGetLatestDateTimeResponse.h"
#include "game/Services/Online/NewsGetLatestResponse.h"
#include "game/Services/Online/PlayerAvatarDataSetRequest.h"
#include "game/Services/Online/PlayerCustomDataGetResponse.h"
#include "game/Services/Online/PlayerCustomDataSetRequest.h"
#include "game/Services/Online/PlayerGetOtherUserInfoResponse.h"
#include "game/Services/Online/PlayerGetUserInfoResponse.h"
#include "game/Services/Online/PlayerLevelSetRequest.h"
#include "game/Services/Online/PlayerLogInRequest.h"
#include "game/Services/Online/PlayerLogInResponse.h"
#include "game/Services/Online/PlayerNicknameGetResponse.h"
#include "game/Services/Online/PlayerNicknameSetRequest.h"
#include "game/Services/Online/PlayerNicknameSetResponse.h"
#include "game/Services/Online/RedeemCodeGetResponse.h"
#include "game/Services/Online/RefreshTokenRequest.h"
#include "game/Services/Online/RefreshTokenResponse.h"

namespace Tools {

namespace DTO = DragRacing::Services::Online::DTO;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* JsonType = "application/json; charset=utf-8";

template <class T>
void Reply(httplib::Response& response, const T& record)
{
    response.status = 200;
    response.set_content(Json(record).dump(), JsonType);
}

void Status(httplib::Response& response, int status, const std::string& text)
{
    response.status = status;
    response.set_content(text, "text/plain");
}

// Text that isn't JSON and JSON that doesn't fit the type both end in an exception, so either
// gives an empty result. The caller picks the error status.
template <class T>
std::optional<T> Body(const httplib::Request& request)
{
    try {
        return Json::parse(request.body).get<T>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Engine::DateTime UtcNow()
{
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // DateTime counts in ticks of 100 nanoseconds, so one second is 10,000,000 ticks, added to the
    // tick count of the Unix epoch.
    auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks + ticks, Engine::DateTimeKind::Utc);
}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the text isn't scanned.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

} // namespace

FakeBackend::FakeBackend(std::string basePath) : _basePath(std::move(basePath))
{
    // The shipped content's ids: coins 1, gems 3, online tickets 5, fuel 7; car packs 21 and 27,
    // the neons part pack 198.
    _codes["WELCOME"] = {true, R"({"Items":[{"ItemID":1,"Count":5000},{"ItemID":3,"Count":50}]})"};
    _codes["STARTER"] = {true, R"({"Items":[{"ItemID":3,"Count":100},{"ItemID":5,"Count":5},{"ItemID":7,"Count":10}],"Packs":[21,27]})"};
    _codes["NEONS"] = {true, R"({"Packs":[198]})"};
    // A code that is known but marked unsuccessful; Route answers it just like one it doesn't
    // know.
    _codes["EXPIRED"] = {false, ""};
}

FakeBackend::~FakeBackend() { Stop(); }

// Port 0 lets the system choose a free one, which ServerUrl then reports. Returns false if the
// port can't be bound. Call Stop before starting again, since assigning over a thread that is
// still joinable ends the program.
bool FakeBackend::Start(int port)
{
    _server = std::make_unique<httplib::Server>();
    auto handler = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
    // The pattern takes any path, so Handle also sees requests for paths that Route doesn't know,
    // and can record them.
    _server->Get(".*", handler);
    _server->Post(".*", handler);
    _server->Delete(".*", handler);
    // One request per connection, so Stop never waits for an idle keep-alive to time out.
    _server->set_keep_alive_max_count(1);
    // Bound here and not on the thread, so a failure can be returned and the port is known by the
    // time Start returns.
    _port = port == 0 ? _server->bind_to_any_port("127.0.0.1") : (_server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (_port <= 0) {
        _server.reset();
        return false;
    }
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that came before the accept loop began would be missed and Stop would never return.
    while (!_server->is_running()) std::this_thread::yield();
    return true;
}

// Can be called without a Start, or twice, as the server and the thread are checked first.
// Players, codes and recorded requests are kept.
void FakeBackend::Stop()
{
    {
        // The lock must be let go before the join: held requests need it to wake up and finish,
        // and the listener waits for them.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _released.notify_all();
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
    _server.reset();
    std::lock_guard lock(_mutex);
    // Lowered again, or HoldReplies would have no effect after another Start.
    _stopping = false;
}

std::string FakeBackend::ServerUrl() const { return "http://127.0.0.1:" + std::to_string(_port) + _basePath; }

// A positive count is the number of requests that get the mode before it returns to Normal; zero
// or less keeps it until the next call. Requests that the chaos draw answers itself don't use up
// the count.
void FakeBackend::SetMode(Mode mode, int times)
{
    std::lock_guard lock(_mutex);
    _mode = mode;
    _modeTimes = times;
}

// Starts the random sequence afresh, so the same seed and the same order of requests bring the
// same faults.
void FakeBackend::SetChaos(std::uint32_t seed)
{
    std::lock_guard lock(_mutex);
    _chaos.emplace(seed);
}

// The waiting requests check the flag again when woken, so the notify lets them go if hold is
// false and does nothing if it is true.
void FakeBackend::HoldReplies(bool hold)
{
    {
        std::lock_guard lock(_mutex);
        _hold = hold;
    }
    _released.notify_all();
}

// Refresh tokens stay, so a client gets a 401 on its next signed-in request and can recover
// through player/refreshToken.
void FakeBackend::ExpireAccessTokens()
{
    std::lock_guard lock(_mutex);
    _accessTokens.clear();
}

void FakeBackend::AddRedeemCode(const std::string& code, const std::string& payload, bool success)
{
    std::lock_guard lock(_mutex);
    // Replaces a code that already exists, including the built-in ones.
    _codes[code] = {success, payload};
}

// Adds a player for others to look up. No device id is set, and log-in refuses an empty one, so no
// device signs in as this player.
std::uint64_t FakeBackend::AddPlayer(const std::string& nickname, std::uint64_t level, const std::string& avatarData,
                                     std::optional<std::vector<std::uint8_t>> customData)
{
    std::lock_guard lock(_mutex);
    PlayerRecord player;
    player.id = _nextId++;
    player.nickname = nickname;
    player.level = level;
    player.avatarData = avatarData;
    player.customData = std::move(customData);
    _players[player.id] = player;
    return player.id;
}

// Returns a copy, so the caller can read it after the lock is gone while requests go on changing
// the original.
std::optional<FakeBackend::PlayerRecord> FakeBackend::FindPlayer(std::uint64_t id) const
{
    std::lock_guard lock(_mutex);
    auto it = _players.find(id);
    if (it == _players.end()) return std::nullopt;
    return it->second;
}

std::vector<FakeBackend::RecordedRequest> FakeBackend::Requests() const
{
    std::lock_guard lock(_mutex);
    return _requests;
}

std::size_t FakeBackend::RequestCount() const
{
    std::lock_guard lock(_mutex);
    return _requests.size();
}

void FakeBackend::Handle(const httplib::Request& request, httplib::Response& response)
{
    // A unique_lock, because both the wait for held replies and the late reply have to let go of
    // it for a while.
    std::unique_lock lock(_mutex);
    std::string path = request.path;
    // The slash is part of the test, so a base path of "/api" doesn't match "/apix". Requests
    // outside the base path aren't recorded.
    if (!StartsWith(path, _basePath + "/")) {
        Status(response, 404, "Not found");
        return;
    }
    // With a base path of "/api", "/api/player/logIn" becomes "player/logIn", the form that Route
    // compares.
    path = path.substr(_basePath.size() + 1);
    RecordedRequest record;
    record.method = request.method;
    record.path = path;
    record.body = request.body;
    // Says that a bearer token was sent, not that it is valid; Authorize decides that.
    record.authorized = StartsWith(request.get_header_value("Authorization"), "Bearer ");
    // Taken from the raw target, so the query is still percent-encoded.
    if (auto q = request.target.find('?'); q != std::string::npos) record.query = request.target.substr(q + 1);
    // Recorded before the wait below, so a test can see that a request has arrived while its reply
    // is held.
    _requests.push_back(record);

    // Waiting gives up the mutex, so the test can still call HoldReplies or read the requests.
    // Stopping also ends the wait.
    _released.wait(lock, [this] { return !_hold || _stopping; });

    if (_chaos) {
        // One draw out of twelve: 0 to 5 each bring a fault, and 6 to 11 go on as usual.
        switch (std::uniform_int_distribution<int>(0, 11)(*_chaos)) {
        case 0: Status(response, 401, "Unauthorized"); return;
        case 1: Status(response, 500, "Internal Server Error"); return;
        case 2: {
            // A reply cut in the middle: valid JSON up to there.
            Route(request.method, path, request, response);
            // Route has already done its work, so a score or nickname may be stored although the
            // client can't read the answer.
            response.body = response.body.substr(0, response.body.size() / 2);
            return;
        }
        // A success status with no body at all.
        case 3: response.status = 200; return;
        case 4: {
            // Drawn while the lock is still held, because the generator is shared between
            // requests.
            const auto late = std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 2500)(*_chaos));
            // Sleeping without the lock lets other requests and the test go on. Afterwards the
            // request is handled as usual, against whatever the state is by then.
            lock.unlock();
            std::this_thread::sleep_for(late);
            lock.lock();
            break;
        }
        case 5:
            // The connection goes before a byte of the reply: the writer gives up at once.
            response.set_content_provider(
                64, "application/json", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        default: break;
        }
    }
    // Copied before the count goes down, so the last counted request still gets the mode. With a
    // count of 1, this request fails and the next one finds Normal.
    Mode mode = _mode;
    if (_modeTimes > 0 && --_modeTimes == 0) _mode = Mode::Normal;
    switch (mode) {
    case Mode::Unauthorized: Status(response, 401, "Unauthorized"); return;
    case Mode::ServerError: Status(response, 500, "Internal Server Error"); return;
    case Mode::NotJson: Status(response, 200, "<html>not json</html>"); response.status = 200; return;
    case Mode::Empty: response.status = 200; return;
    case Mode::Normal: break;
    }
    Route(request.method, path, request, response);
}

// Finds the player behind the bearer token, or null if the header, the token or the player is
// missing. The pointer leads into _players, so it may be used only under the lock and until that
// player is erased.
FakeBackend::PlayerRecord* FakeBackend::Authorize(const httplib::Request& request)
{
    std::string header = request.get_header_value("Authorization");
    if (!StartsWith(header, "Bearer ")) return nullptr;
    // "Bearer " is 7 characters long; the token is what follows.
    auto it = _accessTokens.find(header.substr(7));
    if (it == _accessTokens.end()) return nullptr;
    auto player = _players.find(it->second);
    return player == _players.end() ? nullptr : &player->second;
}

// Creates a board the first time it is named, so looking one up can add it to the list that
// getAllInfo returns.
FakeBackend::Leaderboard& FakeBackend::Board(const std::string& name)
{
    auto& board = _leaderboards[name];
    if (board.id == 0) {
        // The new entry is already counted in the size, so ids run 1, 2, 3, and 0 is left to mark
        // a board not yet set up.
        board.id = _leaderboards.size();
        board.name = name;
    }
    return board;
}

// Gives the board's description, with ranked rows if withScores is true; otherwise extra and count
// play no part. Rows are the first count places plus the players in extra, wherever they stand.
std::string FakeBackend::InfoJson(const Leaderboard& board, bool withScores, const std::vector<std::uint64_t>& extra,
                                  std::int64_t count) const
{
    // Generic because the two reply types are separate but share these field names.
    auto fill = [&](auto& info) {
        info.id = board.id;
        info.name = board.name;
        info.lowestIsBest = true; // race times
        info.resetInterval = Engine::TimeSpan(7, 0, 0, 0);
        // Counted from the moment of the request, so the reset stays a week ahead and no board is
        // ever emptied by it.
        info.nextReset = UtcNow() + Engine::TimeSpan(7, 0, 0, 0);
        info.nextResetRemainingSeconds = 7ull * 24 * 3600;
    };
    if (!withScores) {
        DTO::LeaderboardGetInfoResponse info;
        fill(info);
        return Json(info).dump();
    }
    std::vector<std::pair<std::uint64_t, ScoreRecord>> ranked(board.scores.begin(), board.scores.end());
    // Lowest score first. The stable sort leaves equal scores in the order in which the board
    // holds them.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second.score < b.second.score; });
    DTO::LeaderboardGetTopResponse top;
    fill(top);
    // Runs through all scores instead of stopping at count, since an extra player may stand
    // further down and needs the true rank. With count 2 and an extra player in fifth place, the
    // rows have ranks 1, 2 and 5.
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        bool inTop = static_cast<std::int64_t>(i) < count;
        bool wanted = std::find(extra.begin(), extra.end(), ranked[i].first) != extra.end();
        if (!inTop && !wanted) continue;
        DTO::LeaderboardGetTopResponse::LeaderboardScore row;
        row.rank = i + 1;
        row.playerId = ranked[i].first;
        row.bestScore = ranked[i].second.score;
        row.data = ranked[i].second.data;
        // Scores aren't removed with an account, so a row may have no player behind it; its player
        // details then keep their defaults.
        if (auto p = _players.find(row.playerId); p != _players.end()) {
            row.player.id = p->second.id;
            row.player.nickname = p->second.nickname;
            row.player.level = p->second.level;
            row.player.avatarData = p->second.avatarData;
        }
        top.leaderboardScores.push_back(std::move(row));
    }
    return Json(top).dump();
}

// Takes the first branch that matches, so their order matters: requests that need no sign-in come
// first, then the token check, then the rest. It reads and changes the shared state without
// locking, as Handle already holds the lock.
void FakeBackend::Route(const std::string& method, const std::string& path, const httplib::Request& request,
                        httplib::Response& response)
{
    // The counter makes each token unique and the names predictable: from a counter of 4 come
    // "jwt-5" and "refresh-6". Tokens given out earlier stay valid.
    auto issueTokens = [this](std::uint64_t playerId, DTO::PlayerLogInResponse& reply) {
        reply.jwtToken = "jwt-" + std::to_string(++_tokenCounter);
        reply.refreshToken = "refresh-" + std::to_string(++_tokenCounter);
        _accessTokens[reply.jwtToken] = playerId;
        _refreshTokens[reply.refreshToken] = playerId;
    };

    if (method == "POST" && path == "player/logIn") {
        auto body = Body<DTO::PlayerLogInRequest>(request);
        if (!body || body->deviceId.empty()) return Status(response, 400, "A device id is required.");
        PlayerRecord* player = nullptr;
        for (auto& [id, p] : _players)
            if (p.deviceId == body->deviceId) player = &p;
        // An unknown device gets a new player, so logging in is also signing up. The same device
        // id leads back to the same player later.
        if (!player) {
            std::uint64_t id = _nextId++;
            player = &_players[id];
            player->id = id;
            player->deviceId = body->deviceId;
            player->nickname = "Racer" + std::to_string(id);
        }
        DTO::PlayerLogInResponse reply;
        reply.id = player->id;
        reply.nickname = player->nickname;
        issueTokens(player->id, reply);
        return Reply(response, reply);
    }
    if (method == "POST" && path == "player/refreshToken") {
        auto body = Body<DTO::RefreshTokenRequest>(request);
        // An unreadable body is treated like an unknown token, so both get a 401.
        auto it = body ? _refreshTokens.find(body->refreshToken) : _refreshTokens.end();
        if (it == _refreshTokens.end()) return Status(response, 401, "Unauthorized");
        DTO::RefreshTokenResponse reply;
        reply.jwtToken = "jwt-" + std::to_string(++_tokenCounter);
        // The refresh token isn't used up or replaced, so it can bring further access tokens.
        _accessTokens[reply.jwtToken] = it->second;
        return Reply(response, reply);
    }
    if (method == "GET" && path == "leaderboard/getAllInfo") {
        // Made an array from the start, because an untouched Json value would be written as null
        // when there are no boards.
        Json all = Json::array();
        // Parsed back, so that each board goes in as an object and not as a quoted string.
        for (const auto& [name, board] : _leaderboards) all.push_back(Json::parse(InfoJson(board, false, {}, 0)));
        response.set_content(all.dump(), JsonType);
        return;
    }
    // The prefix takes 12 characters and the suffix 8, so a length above 20 leaves at least one
    // for the name. "leaderboard/track7/getInfo" has 26, which leaves the 6 of "track7".
    if (method == "GET" && StartsWith(path, "leaderboard/") && path.size() > 20 &&
        path.compare(path.size() - 8, 8, "/getInfo") == 0) {
        std::string name = path.substr(12, path.size() - 12 - 8);
        response.set_content(InfoJson(Board(name), false, {}, 0), JsonType);
        return;
    }
    if (StartsWith(path, "news/")) {
        // Looked for anywhere in the path, so whatever stands between "news/" and it doesn't
        // matter.
        if (path.find("/latestDateTime") != std::string::npos) {
            DTO::NewsGetLatestDateTimeResponse reply;
            reply.success = true;
            reply.latestReleased = UtcNow().ToIso8601();
            return Reply(response, reply);
        }
        DTO::NewsGetLatestResponse reply;
        reply.success = true;
        return Reply(response, reply);
    }
    if (method == "GET" && StartsWith(path, "code/")) {
        // "code/<game>/<code>": the code may hold "/" once decoded, so take the whole rest.
        auto slash = path.find('/', 5);
        std::string code = slash == std::string::npos ? "" : path.substr(slash + 1);
        DTO::RedeemCodeGetResponse reply;
        // A refused code is still a normal 200 reply; the client has to look at success, not at
        // the status.
        if (auto it = _codes.find(code); it != _codes.end() && it->second.success) {
            reply.success = true;
            reply.payload = it->second.payload;
        } else {
            reply.success = false;
            reply.errorText = "Unknown code.";
        }
        return Reply(response, reply);
    }

    // Everything below needs a signed-in player.
    PlayerRecord* player = Authorize(request);
    if (!player) return Status(response, 401, "Unauthorized");

    if (method == "POST" && path == "player/logOut") {
        // Drops all of the player's tokens, not just the one sent, so sessions on other devices
        // end too.
        std::erase_if(_accessTokens, [&](const auto& e) { return e.second == player->id; });
        std::erase_if(_refreshTokens, [&](const auto& e) { return e.second == player->id; });
        response.status = 200;
        return;
    }
    if (method == "DELETE" && path == "player/deleteAccount") {
        // Copied because erasing the player destroys the record that the pointer leads to.
        std::uint64_t id = player->id;
        std::erase_if(_accessTokens, [&](const auto& e) { return e.second == id; });
        std::erase_if(_refreshTokens, [&](const auto& e) { return e.second == id; });
        _players.erase(id);
        response.set_content("{}", JsonType);
        return;
    }
    if (method == "GET" && path == "player/getUserInfo") {
        DTO::PlayerGetUserInfoResponse reply;
        reply.id = player->id;
        reply.nickname = player->nickname;
        reply.level = player->level;
        reply.avatarData = player->avatarData;
        return Reply(response, reply);
    }
    if (method == "GET" && path == "player/getOtherUserInfo") {
        std::uint64_t id = 0;
        try {
            // A missing parameter comes as empty text, which makes stoull throw like any text that
            // doesn't start with a number, and so gives a 400.
            id = std::stoull(request.get_param_value("otherPlayerId"));
        } catch (const std::exception&) {
            return Status(response, 400, "Bad player id.");
        }
        auto it = _players.find(id);
        if (it == _players.end()) return Status(response, 404, "No such player.");
        DTO::PlayerGetOtherUserInfoResponse reply;
        reply.id = it->second.id;
        reply.nickname = it->second.nickname;
        reply.level = it->second.level;
        reply.avatarData = it->second.avatarData;
        // Other players' custom data is part of this reply; getUserInfo leaves out one's own,
        // which getCustomData returns.
        reply.customData = it->second.customData;
        return Reply(response, reply);
    }
    if (method == "POST" && path == "player/setNickname") {
        auto body = Body<DTO::PlayerNicknameSetRequest>(request);
        if (!body) return Status(response, 400, "Bad request.");
        DTO::PlayerNicknameSetResponse reply;
        bool taken = std::any_of(_players.begin(), _players.end(), [&](const auto& e) {
            // The player's own entry is left out, so sending the current nickname again succeeds.
            // Names are compared exactly, so a difference in case makes another name.
            return e.first != player->id && e.second.nickname == body->nickname;
        });
        reply.successful = !body->nickname.empty() && !taken;
        if (reply.successful)
            player->nickname = body->nickname;
        else
            reply.errorText = "The nickname is taken.";
        return Reply(response, reply);
    }
    if (method == "GET" && path == "player/getNickname") {
        DTO::PlayerNicknameGetResponse reply;
        reply.nickname = player->nickname;
        return Reply(response, reply);
    }
    if (method == "POST" && path == "player/setCustomData") {
        auto body = Body<DTO::PlayerCustomDataSetRequest>(request);
        if (!body) return Status(response, 400, "Bad request.");
        // Replaces the old data as a whole; its content isn't examined here.
        player->customData = body->customData;
        response.set_content("{}", JsonType);
        return;
    }
    if (method == "GET" && path == "player/getCustomData") {
        DTO::PlayerCustomDataGetResponse reply;
        reply.customData = player->customData;
        return Reply(response, reply);
    }
    if (method == "POST" && path == "player/setLevel") {
        auto body = Body<DTO::PlayerLevelSetRequest>(request);
        // Refused before the cast to unsigned, which would turn -1 into 18446744073709551615.
        if (!body || body->level < 0) return Status(response, 400, "Bad request.");
        player->level = static_cast<std::uint64_t>(body->level);
        response.status = 200;
        return;
    }
    if (method == "POST" && path == "player/setAvatarData") {
        auto body = Body<DTO::PlayerAvatarDataSetRequest>(request);
        if (!body) return Status(response, 400, "Bad request.");
        player->avatarData = body->avatarData;
        response.status = 200;
        return;
    }
    if (method == "GET" && path == "leaderboard/getRewards") {
        // The list is empty for each player, and claiming a reward below accordingly finds none.
        response.set_content("[]", JsonType);
        return;
    }
    if (method == "POST" && path == "leaderboard/claimReward") return Status(response, 404, "No such reward.");
    if (method == "POST" && StartsWith(path, "leaderboard/")) {
        auto end = path.rfind('/');
        // In "leaderboard/track7/getTop" the last slash is at 18, so the name is the 6 characters
        // from 12 on and the action is "getTop". In "leaderboard/getTop" it is at 11, before the
        // name could start, so the name is empty and the answer is 404.
        std::string name = path.substr(12, end == std::string::npos || end < 12 ? 0 : end - 12);
        std::string action = end == std::string::npos ? "" : path.substr(end + 1);
        if (name.empty()) return Status(response, 404, "Not found");
        Leaderboard& board = Board(name);
        if (action == "reportScore") {
            auto body = Body<DTO::LeaderboardReportScoreRequest>(request);
            if (!body) return Status(response, 400, "Bad request.");
            DTO::LeaderboardReportScoreResponse reply;
            auto it = board.scores.find(player->id);
            // Lower is better. An equal score is no new best and leaves the stored score and data
            // as they were.
            reply.isNewPersonalBest = it == board.scores.end() || body->score < it->second.score;
            if (reply.isNewPersonalBest) board.scores[player->id] = {body->score, body->data};
            // Read back from the board, so the rank belongs to the player's best. With 900 stored,
            // a report of 950 is still ranked as 900.
            std::uint64_t best = board.scores[player->id].score;
            // One more than the number of strictly lower scores, so equal scores share a rank: a
            // 900 among 800, 900 and 1000 is second.
            reply.currentRank = 1 + static_cast<std::uint64_t>(std::count_if(
                                        board.scores.begin(), board.scores.end(), [&](const auto& e) { return e.second.score < best; }));
            return Reply(response, reply);
        }
        if (action == "getTop") {
            auto body = Body<DTO::LeaderboardGetTopRequest>(request);
            if (!body) return Status(response, 400, "Bad request.");
            // Friends are added to the top places, not used as a filter, and a friend without a
            // score on this board brings no row.
            std::vector<std::uint64_t> extra = body->includeFriends.value_or(std::vector<std::uint64_t>{});
            // Puts the player's own row in the reply even if it lies beyond count.
            if (body->includeSelf) extra.push_back(player->id);
            response.set_content(InfoJson(board, true, extra, body->count), JsonType);
            return;
        }
    }
    // Reached by paths that no branch knows and by unknown leaderboard actions, though in the
    // latter case Board has already created the board.
    Status(response, 404, "Not found");
}

} // namespace Tools
