#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "framework/UI/ListDataModel.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"
#include "game/UI/Races/IRaceCategoryView.h"

namespace DragRacing::UI {

using LeaderboardScore = Services::Online::DTO::LeaderboardGetTopResponse::LeaderboardScore;
using LeaderboardList = Korrin::UI::ListDataModel<LeaderboardScore>;

// The online category window adds the chosen race's leaderboard with two period tabs and the
// countdown to its reset.
class IOnlineView : public virtual IRaceCategoryView {
public:
    virtual void SetLeaderboardLoading(bool loading) = 0;
    virtual void SetLeaderboard(const std::shared_ptr<LeaderboardList>& rows) = 0;
    virtual void SetCurrent(bool current) = 0;
    virtual void SetEnd(Engine::DateTime end) = 0;
    virtual void ScrollTo(const LeaderboardScore& row) = 0;
};

} // namespace DragRacing::UI
