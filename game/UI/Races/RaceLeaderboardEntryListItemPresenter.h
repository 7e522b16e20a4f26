#pragma once

#include "game/UI/ListItemWithPresenter.h"
#include "game/UI/Races/RaceLeaderboardEntryPresenter.h"

namespace DragRacing::UI {

// A leaderboard list row: the row widget on it shows the row's score.
class RaceLeaderboardEntryListItemPresenter
    : public ListItemWithPresenter<RaceLeaderboardEntryPresenter::LeaderboardScore, RaceLeaderboardEntryPresenter,
                                   RaceLeaderboardEntryListItemPresenter> {
public:
    static void Hand(RaceLeaderboardEntryPresenter& entry, const RaceLeaderboardEntryPresenter::LeaderboardScore& row) { entry.SetData(row); }
};

} // namespace DragRacing::UI
