/*
 * Fixes the framework's list view to the score rows of a leaderboard top reply.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"

namespace DragRacing::UI {

class RaceLeaderboardEntryListView : public Korrin::UI::ListView<Services::Online::DTO::LeaderboardGetTopResponse::LeaderboardScore> {};

} // namespace DragRacing::UI
