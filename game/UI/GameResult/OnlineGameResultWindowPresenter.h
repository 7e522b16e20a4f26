#pragma once

#include <memory>
#include <string>

#include "game/UI/GameResult/BaseGameResultWindowPresenter.h"

namespace DragRacing::Services::Online {
class OnlineService;
}

namespace DragRacing::UI {

// The result window of an online race: reports the time to the race's leaderboard and, once
// that report has succeeded, shows its top 50 with the player and friends.
class OnlineGameResultWindowPresenter final : public BaseGameResultWindowPresenter {
public:
    void SetData(bool playerIsWinner, CarSimulation* playerSimulation, const std::vector<CarGameResult>& results,
                 const Rewards& rewards, bool nextRaceBlocked) override;
    void Refresh();

    // The score a race time reports: whole milliseconds, truncated.
    static std::uint64_t ScoreOf(float raceTimeSeconds);

protected:
    void Initialize() override;

private:
    std::shared_ptr<Services::Online::OnlineService> _onlineService;
    std::string _leaderboardId;
    std::shared_ptr<Korrin::UI::ListDataModel<LeaderboardRow>> _leaderboardModel;
    // Replies check both: the window still exists, and they answer the newest request.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
    int _generation = 0;
};

} // namespace DragRacing::UI
