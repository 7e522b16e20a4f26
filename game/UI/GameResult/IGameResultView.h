#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DateTime.h"
#include "framework/RPG/Item.h"
#include "framework/UI/ListDataModel.h"
#include "game/Races/RaceData.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/UI/GameResult/CarGameResult.h"

namespace DragRacing::UI {

using LeaderboardRow = Services::Online::DTO::LeaderboardGetTopResponse::LeaderboardScore;

// What both result windows show: the cars' results, the rewards, the next race and the way back
// to the menu, and for an online race the leaderboard.
class IGameResultView {
public:
    virtual ~IGameResultView() = default;
    virtual void SetCarGameResult(const CarGameResult& result, int slot) = 0;
    virtual void SetRewards(std::shared_ptr<Korrin::UI::ListDataModel<std::shared_ptr<Korrin::RPG::Items::Item>>> rewards) = 0;
    virtual void SetNextRace(bool show, bool rematch, int raceNumber, int raceCount, const std::shared_ptr<Races::RaceData>& race) = 0;
    virtual void ShowMainMenuNotifications(bool trophy, bool upgrade) = 0;
    virtual void SetMainMenu(bool show) = 0;
    virtual void SetLeaderboardLoading(bool loading) = 0;
    virtual void SetLeaderboard(std::shared_ptr<Korrin::UI::ListDataModel<LeaderboardRow>> rows) = 0;
    virtual void SetEnd(Engine::DateTime end) = 0;
    virtual void ScrollTo(const LeaderboardRow& row) = 0;
};

} // namespace DragRacing::UI
