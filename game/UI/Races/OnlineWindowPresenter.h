#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/Services/Online/OnlineService.h"
#include "game/UI/Races/IOnlineView.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// The online races: the chosen race's leaderboard for the current or the last period. Only the
// reply to the latest request reaches the list, and none reaches a window that is gone.
class OnlineWindowPresenter final : public RaceCategoryPresenter {
public:
    std::string LeanderboardId() const;
    void SetCurrent(bool current);
    bool Current() const { return _current; }

protected:
    void Initialize() override;
    void ViewShowed() override;
    void SetRaceSession(const std::shared_ptr<Races::RaceData>& race) override;

private:
    void Refresh();
    IOnlineView* OnlineView() const { return dynamic_cast<IOnlineView*>(View()); }

    std::shared_ptr<LeaderboardList> _leaderboardModel;
    std::shared_ptr<Users::IUsersService> _usersService;
    bool _current = true;
    std::shared_ptr<Services::Online::OnlineService> _onlineService;
    // Moves on with every request, so a late reply for another race or period is dropped.
    std::uint64_t _leaderboardRequest = 0;
    std::uint64_t _infoRequest = 0;
};

} // namespace DragRacing::UI
