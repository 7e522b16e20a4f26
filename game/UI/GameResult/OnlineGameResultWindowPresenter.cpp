/*
 * Extends the common result window with the race's online leaderboard. SetData reports the
 * player's time, and a successful reply calls Refresh, which requests the reset time and the top
 * rows side by side and fills the view as they arrive. Replies can come after the window has gone
 * or a newer request has started, so they are checked against _lifetime and _generation before
 * they touch anything.
 */
#include "game/UI/GameResult/OnlineGameResultWindowPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/VersionText.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/RaceLeaderboardData.h"
#include "game/Races/RaceResultRecord.h"
#include "game/Services/Online/AsyncTaskExtensions.h"
#include "game/Services/Online/OnlineService.h"
#include "game/Users/IUsersService.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

namespace {
using Services::Online::AsyncTaskExtensions;
using Rows = Korrin::UI::ListDataModel<LeaderboardRow>;
} // namespace

void OnlineGameResultWindowPresenter::Initialize()
{
    BaseGameResultWindowPresenter::Initialize();
    _onlineService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::Online::OnlineService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

std::uint64_t OnlineGameResultWindowPresenter::ScoreOf(float raceTimeSeconds)
{
    // 12.3456 s becomes 12345. Zero, negative and NaN times fail the comparison and give 0, which
    // also keeps a negative float out of the unsigned cast.
    const float ms = raceTimeSeconds * 1000.0f;
    return ms > 0 ? static_cast<std::uint64_t>(ms) : 0;
}

void OnlineGameResultWindowPresenter::SetData(bool playerIsWinner, CarSimulation* playerSimulation, const std::vector<CarGameResult>& results,
                                              const Rewards& rewards, bool nextRaceBlocked)
{
    BaseGameResultWindowPresenter::SetData(playerIsWinner, playerSimulation, results, rewards, nextRaceBlocked);
    _leaderboardId = _raceSession && _raceSession->RaceData ? _raceSession->RaceData->LeaderboardID : std::string();
    // Without a leaderboard, service or player simulation the window stays an ordinary result
    // window, already filled by the base call above.
    if (_leaderboardId.empty() || !_onlineService || !playerSimulation) return;
    const std::string raceName = _raceSession && _raceSession->RaceData ? _raceSession->RaceData->AnalyticsRaceName() : "Unknown";
    auto data = Races::RaceLeaderboardData::Serialize(_raceSession ? _raceSession->PlayerCar.get() : nullptr);
    auto signedData = Races::RaceResultRecord::Serialize(*playerSimulation, raceName, Korrin::UI::VersionText::ApplicationVersion());
    // A weak pointer, so the callback can tell that the presenter is gone without keeping it
    // alive.
    std::weak_ptr<int> alive = _lifetime;
    const int generation = ++_generation;
    AsyncTaskExtensions::AwaitAndCallback(
        _onlineService->LeaderboardReportScore(_leaderboardId, ScoreOf(playerSimulation->RaceTime()), std::move(data), std::move(signedData)),
        [this, alive, generation](auto reply) {
            // The lifetime test has to come first, because _generation is read through this. An
            // empty reply means the report failed, and the board is then not requested.
            if (alive.expired() || generation != _generation || !reply) return;
            Refresh();
        });
}

void OnlineGameResultWindowPresenter::Refresh()
{
    auto* view = View();
    // The board is emptied before the requests go out, so old rows are not shown while new ones
    // load.
    _leaderboardModel = std::make_shared<Rows>(std::make_shared<std::vector<LeaderboardRow>>(), nullptr);
    if (view) view->SetLeaderboard(_leaderboardModel);
    if (!_raceSession || _leaderboardId.empty() || !_onlineService) return;
    std::weak_ptr<int> alive = _lifetime;
    // Drops the replies of an earlier Refresh. Both requests below share this one number, so
    // neither makes the other stale.
    const int generation = ++_generation;
    // Also tests the view, which lets the callbacks use View() without a check of their own.
    const auto stale = [this, alive, generation] { return alive.expired() || generation != _generation || !View(); };
    AsyncTaskExtensions::AwaitAndCallback(_onlineService->LeaderboardGetInfo(_leaderboardId), [this, stale](auto info) {
        if (stale() || !info || !info->nextReset) return;
        View()->SetEnd(info->nextReset->ToUniversalTime());
    });
    if (view) view->SetLeaderboardLoading(true);
    std::optional<std::vector<std::uint64_t>> friends;
    // Without a users service the optional stays empty, which differs from passing an empty friend
    // list.
    if (_usersService) friends = std::vector<std::uint64_t>(_usersService->FriendList().begin(), _usersService->FriendList().end());
    AsyncTaskExtensions::AwaitAndCallback(
        _onlineService->LeaderboardGetTop(_leaderboardId, 50, true, std::move(friends)),
        [this, stale](auto top) {
            // A stale reply leaves the loading sign alone, since it may belong to a newer request.
            if (stale()) return;
            View()->SetLeaderboardLoading(false);
            if (!top) return;
            _leaderboardModel = std::make_shared<Rows>(std::make_shared<std::vector<LeaderboardRow>>(top->leaderboardScores), nullptr);
            View()->SetLeaderboard(_leaderboardModel);
            auto profile = _usersService ? _usersService->LocalProfile() : nullptr;
            if (!profile) return;
            // Runs after SetLeaderboard, as the list must hold the row before it can scroll to it.
            // A player outside the returned rows causes no scrolling.
            for (const auto& row : top->leaderboardScores)
                if (row.playerId == profile->UserId()) {
                    View()->ScrollTo(row);
                    break;
                }
        },
        [this, stale](std::exception_ptr) {
            // A failed request ends the loading sign and leaves the board empty.
            if (!stale()) View()->SetLeaderboardLoading(false);
        });
}

} // namespace DragRacing::UI
