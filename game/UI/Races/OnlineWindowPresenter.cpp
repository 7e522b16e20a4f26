/*
 * Fetches a race's leaderboard and its reset time and shows them in the window. Showing the
 * window, choosing a race and changing the period all pass through SetCurrent to Refresh, which
 * empties the list, asks the service and fills the list when the answer comes. Each kind of
 * request has its own counter; a callback compares its number with the counter and drops answers
 * to older requests.
 */
#include "game/UI/Races/OnlineWindowPresenter.h"

#include <vector>

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Services/Online/AsyncTaskExtensions.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Services::Online::AsyncTaskExtensions;
namespace DTO = Services::Online::DTO;

} // namespace

void OnlineWindowPresenter::Initialize()
{
    RaceCategoryPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _onlineService = locator.Get<Services::Online::OnlineService>(ServiceLocatorScope::Application);
    _usersService = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
}

std::string OnlineWindowPresenter::LeanderboardId() const
{
    if (!_raceSession || !_raceSession->RaceData) return {};
    const std::string& id = _raceSession->RaceData->LeaderboardID;
    // The period is part of the id: with the second tab chosen, "sprint" becomes "sprint_last".
    return _current ? id : id + "_last";
}

void OnlineWindowPresenter::ViewShowed()
{
    RaceCategoryPresenter::ViewShowed();
    SetCurrent(true);
}

void OnlineWindowPresenter::SetRaceSession(const std::shared_ptr<Races::RaceData>& race)
{
    RaceCategoryPresenter::SetRaceSession(race);
    const std::string id = LeanderboardId();
    if (_raceSession && !id.empty()) {
        // Hides the countdown until the reply comes, so the previous race's reset time doesn't
        // stay on show.
        if (auto* view = OnlineView()) view->SetEnd(Engine::DateTime::MinValue());
        if (_onlineService) {
            const std::uint64_t request = ++_infoRequest;
            // The callback holds a Ref, not this, because the window may be gone when the reply
            // arrives.
            Engine::Ref<OnlineWindowPresenter> self(this);
            AsyncTaskExtensions::AwaitAndCallback(_onlineService->LeaderboardGetInfo(id),
                                                  [self, request](std::optional<DTO::LeaderboardGetInfoResponse> info) {
                                                      auto* window = self.Get();
                                                      if (!window || request != window->_infoRequest) return;
                                                      // With no reset time in the reply the countdown
                                                      // stays hidden.
                                                      if (!info || !info->nextReset) return;
                                                      if (auto* view = window->OnlineView()) view->SetEnd(info->nextReset->ToUniversalTime());
                                                  });
        }
    }
    SetCurrent(true);
}

void OnlineWindowPresenter::SetCurrent(bool current)
{
    // Set before Refresh, which builds the leaderboard id from it.
    _current = current;
    if (auto* view = OnlineView()) view->SetCurrent(current);
    Refresh();
}

void OnlineWindowPresenter::Refresh()
{
    auto* view = OnlineView();
    // A new empty list takes the old rows off the screen while the request runs.
    _leaderboardModel = std::make_shared<LeaderboardList>(std::vector<LeaderboardScore>());
    if (view) view->SetLeaderboard(_leaderboardModel);
    // Raised before the early return below, so a pending answer for the previous race can't fill
    // the list just emptied, even when this race has no leaderboard.
    const std::uint64_t request = ++_leaderboardRequest;
    const std::string id = LeanderboardId();
    if (!_raceSession || id.empty() || !_onlineService) return;
    if (view) view->SetLeaderboardLoading(true);
    // Without a users service this stays unset, which differs from an empty list for a player
    // without friends.
    std::optional<std::vector<std::uint64_t>> friends;
    if (_usersService) friends = std::vector<std::uint64_t>(_usersService->FriendList().begin(), _usersService->FriendList().end());
    Engine::Ref<OnlineWindowPresenter> self(this);
    AsyncTaskExtensions::AwaitAndCallback(
        _onlineService->LeaderboardGetTop(id, 50, true, friends),
        [self, request](std::optional<DTO::LeaderboardGetTopResponse> top) {
            auto* window = self.Get();
            if (!window || request != window->_leaderboardRequest) return; // gone, or a newer request is on its way
            auto* view = window->OnlineView();
            if (view) view->SetLeaderboardLoading(false);
            // An empty answer ends the loading state and leaves the list empty.
            if (!top) return;
            window->_leaderboardModel = std::make_shared<LeaderboardList>(top->leaderboardScores);
            if (!view) return;
            view->SetLeaderboard(window->_leaderboardModel);
            auto profile = window->_usersService ? window->_usersService->LocalProfile() : nullptr;
            if (!profile) return;
            for (const auto& row : top->leaderboardScores)
                if (row.playerId == profile->UserId()) {
                    // This has to follow SetLeaderboard, since the view searches the rows it was
                    // last given. A player who isn't among them leaves the list at its top.
                    view->ScrollTo(row);
                    break;
                }
        },
        [self, request](std::exception_ptr) {
            auto* window = self.Get();
            // The same check as on success: a failed older request must not switch off the marker
            // of a newer one still loading.
            if (!window || request != window->_leaderboardRequest) return;
            if (auto* view = window->OnlineView()) view->SetLeaderboardLoading(false);
        });
}

} // namespace DragRacing::UI
