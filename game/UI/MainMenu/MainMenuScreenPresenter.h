#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/Core/LoadScene.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/GarageService.h"
#include "game/Races/RaceCollectionData.h"
#include "game/UI/MainMenu/IMainMenuScreenView.h"
#include "game/UI/Races/RaceCategoryPresenter.h"

namespace DragRacing::UI {

// The hub: its buttons open the menu's windows over it and start a race.
class MainMenuScreenPresenter final : public Korrin::UI::WindowPresenter<IMainMenuScreenView> {
public:
    void OpenSettings();
    // Race selection once the first tournament race is won; before that the tournament's first race.
    void OpenRace();
    // A quick race with the selected car against a copy of it, without costs.
    void Play();
    void OpenGarage();
    void OpenUpdgrades();
    // Opens on the layer buttons.
    void OpenCustomization();
    void OpenCollection();
    void OpenCarShop();
    void OpenTrophyRoad();
    void OpenDailyLogin();
    void OpenSeason();

    // Set by the scene builder.
    Engine::Ref<Korrin::Core::LoadScene> _loadGameScene;
    Engine::Ref<TournamentPresenter> _tournamentPresenter;
    std::shared_ptr<Races::RaceCollectionData> _tournamentRaces;

protected:
    void Initialize() override;

private:
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<Services::GarageService> _garageService;
};

} // namespace DragRacing::UI
