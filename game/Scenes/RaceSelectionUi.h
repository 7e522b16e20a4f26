#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/Core/LoadScene.h"
#include "game/Races/RaceContent.h"

namespace DragRacing::UI {
class SelectRacePresenter;
class TournamentPresenter;
} // namespace DragRacing::UI

namespace DragRacing::Scenes {

struct RaceSelectionWindows {
    UI::SelectRacePresenter* Selection = nullptr;
    UI::TournamentPresenter* Tournament = nullptr;
};

// The race selection window with its section cards and the four category windows (campaign,
// tournament, duel, online), closed under the window pool; each category's race button loads
// the race scene through loadGameScene. The providers offer content's collections (none when
// the race content is missing).
RaceSelectionWindows BuildRaceSelectionWindows(Engine::GameObject& windowPool, const std::shared_ptr<Races::RaceContent>& races,
                                               Korrin::Core::LoadScene* loadGameScene);

} // namespace DragRacing::Scenes
