/*
 * Turns the main menu's button presses into opened windows or a started race. Initialize fetches
 * the window manager from the scene scope and the garage service from the application scope; the
 * handlers then work from those two fields, and a window whose manager is missing is simply not
 * opened. A race starts along one of two paths: OpenRace hands a tournament race to the tournament
 * presenter, while Play builds a session itself, registers it for the whole application and asks
 * for the game scene.
 */
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Cars/CarDesign.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceSession.h"
#include "game/Settings/SettingsWindowPresenter.h"
#include "game/UI/Garage/CustomizePresenter.h"
#include "game/UI/Garage/GaragePresenter.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "game/UI/RewardTracks/DailyLoginWindowPresenter.h"
#include "game/UI/RewardTracks/TrophyRoadWindowPresenter.h"
#include "game/UI/Season/SeasonWindowPresenter.h"
#include "game/UI/Shop/CarPacksCollectionPresenter.h"
#include "game/UI/Shop/CarsShopPresenter.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// The opponent's own copy: nothing the race does to it reaches the player's car.
std::shared_ptr<Cars::CarData> CopyOf(const Cars::CarData& car)
{
    auto copy = std::make_shared<Cars::CarData>();
    copy->CarEntity = car.CarEntity;
    // Upgrades sit behind a shared pointer, so copying the pointer alone would leave both cars
    // with one set of levels. Without upgrades the copy keeps what a new CarData starts with.
    if (car.Upgrades) copy->Upgrades = std::make_shared<CarUpgradeLevels>(*car.Upgrades);
    if (car.CarDesigns) {
        copy->CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>();
        for (const auto& design : *car.CarDesigns) {
            if (!design) {
                // An empty slot stays in the list to keep the positions: with designs A, none, B
                // the copy also has B at index 2, and the selected slot number set below means the
                // same design in both cars.
                copy->CarDesigns->push_back(nullptr);
                continue;
            }
            auto slot = std::make_shared<Cars::CarDesign>(*design);
            // Copying a design copies just its pointer to the parts, so the dictionary is
            // duplicated too; otherwise both cars would share it.
            if (design->Parts) slot->Parts = std::make_shared<Cars::CarPartDictionary>(*design->Parts);
            copy->CarDesigns->push_back(slot);
        }
    }
    copy->SetSelectedDesignSlot(car.SelectedDesignSlot());
    copy->SetPowerIndex(car.PowerIndex());
    return copy;
}

} // namespace

void MainMenuScreenPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    // The locator's shared pointer is not kept, so the handlers ask the Ref again at each press
    // and cope with null.
    _windowManager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene).get();
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
}

void MainMenuScreenPresenter::OpenSettings()
{
    if (auto* manager = _windowManager.Get()) manager->Open<Settings::SettingsWindowPresenter>(true);
}

void MainMenuScreenPresenter::OpenGarage()
{
    if (auto* manager = _windowManager.Get()) manager->Open<GaragePresenter>(true);
}

void MainMenuScreenPresenter::OpenUpdgrades()
{
    if (auto* manager = _windowManager.Get()) manager->Open<UpgradesPresenter>(true);
}

void MainMenuScreenPresenter::OpenCustomization()
{
    // Open may return no window, and the state is set on the opened presenter, so both results are
    // checked.
    if (auto* manager = _windowManager.Get())
        if (auto* window = manager->Open<CustomizePresenter>(true)) window->SetState(CustomizePanelState::Layers);
}

void MainMenuScreenPresenter::OpenCollection()
{
    if (auto* manager = _windowManager.Get()) manager->Open<Shop::CarPacksCollectionPresenter>(true);
}

void MainMenuScreenPresenter::OpenCarShop()
{
    if (auto* manager = _windowManager.Get()) manager->Open<Shop::CarsShopPresenter>(true);
}

void MainMenuScreenPresenter::OpenTrophyRoad()
{
    if (auto* manager = _windowManager.Get()) manager->Open<TrophyRoadWindowPresenter>(true);
}

void MainMenuScreenPresenter::OpenDailyLogin()
{
    if (auto* manager = _windowManager.Get()) manager->Open<DailyLoginWindowPresenter>(true);
}

void MainMenuScreenPresenter::OpenSeason()
{
    if (auto* manager = _windowManager.Get()) manager->Open<SeasonWindowPresenter>(true);
}

void MainMenuScreenPresenter::OpenRace()
{
    // Logged before any branch, so a press counts even when no race or window follows.
    if (auto analytics = AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogOnboardingEvent("OpenRace", "");
    auto* onboarding = Onboarding::Instance();
    // Without an Onboarding instance the player is treated as one who has not finished the first
    // tournament race.
    if (onboarding && onboarding->FirstTournamentRaceIsDone()) {
        if (auto* manager = _windowManager.Get()) manager->Open<SelectRacePresenter>(true);
        return;
    }
    auto* tournament = _tournamentPresenter.Get();
    // The list must hold a race before front() is called on it; an empty one ends the press here.
    if (!tournament || !_tournamentRaces || _tournamentRaces->Races.empty()) return;
    tournament->Race(_tournamentRaces, _tournamentRaces->Races.front(), _loadGameScene.Get());
}

void MainMenuScreenPresenter::Play()
{
    auto car = _garageService ? _garageService->SelectedCar() : nullptr;
    // CopyOf needs a real car, so with no garage service or no selection nothing is registered and
    // no scene is loaded.
    if (!car) return;
    auto session = std::make_shared<Races::RaceSession>();
    session->PlayerCar = car;
    session->AICar = CopyOf(*car);
    // The session is registered before the load is asked for, so it can already be looked up when
    // the game scene starts.
    AppServiceLocator::Instance().Register(session, ServiceLocatorScope::Application);
    if (auto* loader = _loadGameScene.Get()) loader->Load();
}

} // namespace DragRacing::UI
