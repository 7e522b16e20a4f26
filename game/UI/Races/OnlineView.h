#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "framework/UI/CountdownPresenter.h"
#include "game/UI/Races/IOnlineView.h"
#include "game/UI/Races/RaceLeaderboardEntryListPresenter.h"
#include "game/UI/Races/RaceCategoryView.h"

namespace DragRacing::UI {

// The online window: the category widgets plus the leaderboard rows, the two period tabs, the
// loading marker and the reset countdown.
class OnlineView final : public RaceCategoryView, public IOnlineView {
public:
    void SetLeaderboardLoading(bool loading) override;
    void SetLeaderboard(const std::shared_ptr<LeaderboardList>& rows) override;
    void SetCurrent(bool current) override;
    void SetEnd(Engine::DateTime end) override;
    void ScrollTo(const LeaderboardScore& row) override;

    // What each shown row reads: "{rank} {nickname}  {time}".
    std::vector<std::string> RowTexts() const;
    Engine::DateTime End() const { return _end; }

    // Set by the scene builder; each may be missing.
    Engine::Ref<RaceLeaderboardEntryListPresenter> _leaderboardEntriesList;
    Engine::Ref<Korrin::UI::CountdownPresenter> _countdownPresenter;
    std::vector<Engine::Ref<Engine::Image>> _leaderboardButtons;
    Engine::Ref<Engine::GameObject> _leaderboardLoading;
    Engine::Ref<Engine::ScrollView> _leaderboardScroll;

private:
    std::shared_ptr<LeaderboardList> _rows;
    Engine::DateTime _end;
};

} // namespace DragRacing::UI
