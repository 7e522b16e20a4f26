/*
 * Fixes the framework's list presenter to the score rows of a leaderboard top reply.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/Services/Online/LeaderboardGetTopResponse.h"

namespace DragRacing::UI {

class RaceLeaderboardEntryListPresenter
    : public Korrin::UI::ListPresenter<Services::Online::DTO::LeaderboardGetTopResponse::LeaderboardScore> {};

} // namespace DragRacing::UI
