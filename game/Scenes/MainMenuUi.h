#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/Core/LoadScene.h"
#include "game/Races/RaceCollectionData.h"

namespace DragRacing::UI {
class MainMenuScreenPresenter;
class TournamentPresenter;
} // namespace DragRacing::UI

namespace DragRacing::Scenes {

// The hub window, closed under the window pool: a big race button, a quick race, the fuel and
// ticket buttons, and one button per menu window (those whose windows don't exist yet can't be
// pressed).
UI::MainMenuScreenPresenter* BuildMainMenuWindow(Engine::GameObject& windowPool, Korrin::Core::LoadScene* loadGameScene,
                                                 UI::TournamentPresenter* tournament, std::shared_ptr<Races::RaceCollectionData> tournamentRaces);

} // namespace DragRacing::Scenes
