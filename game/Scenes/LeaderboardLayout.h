#pragma once

#include <memory>

#include "engine/core/GameObject.h"

namespace DragRacing::Cars {
class ICarCatalog;
}

namespace DragRacing::UI {
class RaceLeaderboardEntryListPresenter;
}

namespace DragRacing::Scenes {

// A scrolling leaderboard: one row per score (rank, player, car tier and power index, time) on
// a strip coloured for the player's own row, a friend's and anyone else's; a tap on a row opens
// that player's profile. The car models give a row's car its tier.
UI::RaceLeaderboardEntryListPresenter* BuildLeaderboardList(Engine::GameObject* parent, float x, float y, float w, float h,
                                                            std::shared_ptr<const Cars::ICarCatalog> cars);

} // namespace DragRacing::Scenes
