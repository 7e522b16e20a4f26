#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/ItemListPresenter.h"
#include "framework/UI/CountdownPresenter.h"
#include "game/UI/GameResult/CarGameResultPresenter.h"
#include "game/UI/GameResult/IGameResultView.h"
#include "game/UI/Races/RaceLeaderboardEntryListPresenter.h"
#include "game/UI/Races/RacePresenter.h"

namespace DragRacing::UI {

// Both result windows' visuals. The car slots, the next-race button and its texts are required;
// every other member is optional and its call does nothing without it.
class GameResultView final : public Korrin::Architecture::MVP::View, public IGameResultView {
public:
    void SetCarGameResult(const CarGameResult& result, int slot) override;
    void SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards) override;
    void SetNextRace(bool show, bool rematch, int raceNumber, int raceCount, const std::shared_ptr<Races::RaceData>& race) override;
    void ShowMainMenuNotifications(bool trophy, bool upgrade) override;
    void SetMainMenu(bool show) override;
    void SetLeaderboardLoading(bool loading) override;
    void SetLeaderboard(std::shared_ptr<Korrin::UI::ListDataModel<LeaderboardRow>> rows) override;
    void SetEnd(Engine::DateTime end) override;
    void ScrollTo(const LeaderboardRow& row) override;

    // "+500 Coins" per reward shown, in order.
    const std::vector<std::string>& RewardTexts() const { return _rewardTexts; }

    // Set by the scene builder.
    std::vector<Engine::Ref<CarGameResultPresenter>> _carResults;
    Engine::Ref<Korrin::RPG::UI::ItemListPresenter> _rewardsList;
    Engine::Ref<Engine::Button> _nextRace;
    Engine::Ref<Engine::TextLabel> _nextRaceTitle;
    Engine::Ref<Engine::TextLabel> _nextRaceDescription;
    Engine::Ref<RacePresenter> _racePresenter;  // the next race's card
    Engine::Ref<Engine::GameObject> _mainMenuNotificationTrophyRoad;
    Engine::Ref<Engine::GameObject> _mainMenuNotificationUpgrade;
    Engine::Ref<Engine::GameObject> _mainMenu;
    Engine::Ref<RaceLeaderboardEntryListPresenter> _leaderboardEntriesList;
    Engine::Ref<Korrin::UI::CountdownPresenter> _countdownPresenter; // the time left to the reset
    Engine::Ref<Engine::GameObject> _leaderboardLoading;

private:
    std::vector<std::string> _rewardTexts;
    Engine::DateTime _end;
};

} // namespace DragRacing::UI
