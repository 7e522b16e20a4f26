#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/GarageService.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Races/Onboarding.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/UI/GameResult/GameResultPresenter.h"
#include "game/UI/Gameplay/GameplayScreenPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// One run of the game on a data folder, from the Loader on.
struct GameRun {
    explicit GameRun(const std::filesystem::path& data) : driver(runtime)
    {
        runtime.PersistentDataPath = data.string();
        Scenes::RegisterGameScenes(runtime);
        runtime.LoadScene(Scenes::LoaderScene);
    }
    ~GameRun() { Engine::MainLoop::Shutdown(runtime); }

    Engine::Runtime runtime;
    Engine::TestDriver driver;
    Testing::UiDriver ui{driver};
};

// A new player from a fresh data folder along the main road, played by clicks and frames.
class MainRoad : public ::testing::Test {
protected:
    MainRoad() : data(std::filesystem::temp_directory_path() / ("zorvane-road-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
    }
    ~MainRoad() override
    {
        run.reset();
        std::filesystem::remove_all(data);
    }

    template <class T>
    static std::shared_ptr<T> App() { return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application); }
    template <class T>
    bool Shown() const
    {
        auto* window = run->runtime.FindObjectOfType<T>(true);
        return window && window->IsShowed();
    }
    static DragRaceGameSession* Game() { return AppServiceLocator::Instance().Get<DragRaceGameSession>(ServiceLocatorScope::Scene).get(); }
    static float Coins()
    {
        auto account = App<Korrin::RPG::AccountActor>();
        auto items = App<Korrin::RPG::Items::ItemsGameDatabase>();
        return account->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>()->GetAmount(items->GetItemByEntityID(1).get());
    }

    // What a press at the named widget would reach instead (for failure messages).
    static std::string Hit(const char* name)
    {
        auto* o = Testing::UiDriver::Find(name);
        if (!o) return "none";
        Engine::RaycastResult hit;
        if (!Engine::EventSystem::RaycastAll(Testing::UiDriver::CenterOf(*o), hit)) return "nothing hit";
        std::string path;
        for (auto* p = hit.Object; p; p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    // Just short of the redline: this start car pulls hardest there.
    static float ShiftAt() { return 0.97f; }
    // From the countdown to the finish: the gas held by one finger, "+" tapped by another near
    // the redline.
    void Race()
    {
        auto& ui = run->ui;
        ASSERT_TRUE(ui.Until([] {
            auto* gas = Testing::UiDriver::Find("throttleControl");
            return Game() && gas && Testing::UiDriver::IsUnderPointer(*gas);
        }, 600)) << ::testing::PrintToString(Testing::UiDriver::Labels()) << Hit("throttleControl");
        auto* game = Game();
        auto* gas = Testing::UiDriver::Find("throttleControl");
        ASSERT_TRUE(ui.PressOn(gas, 0));
        auto* player = game->CarSimulations[0].Get();
        // The launch: the engine held near the launch speed until "GO".
        bool held = true;
        ASSERT_TRUE(ui.Until([&] {
            const float rpm = player->SimContext().State->RPM;
            if (game->CountdownStarted() && held && rpm > 4700) held = (ui.ReleaseOn(gas, 0), false);
            else if (!held && rpm < 4400) held = ui.PressOn(gas, 0);
            return game->GameState->RaceState == RaceState::Started;
        }, 60 * 30));
        if (!held) {
            ASSERT_TRUE(ui.PressOn(gas, 0));
        }
        ASSERT_TRUE(ui.Until([&] {
            if (!player->Finished() && player->SimContext().State->RPM > ShiftAt() * player->SimContext().Spec.RedlineRpm)
                ui.Click(Testing::UiDriver::Find("gearUpControl"), 1);
            return game->GameState->RaceState == RaceState::Finished;
        }, 60 * 90));
        ui.ReleaseOn(gas, 0);
        ASSERT_TRUE(ui.Until([&] { return Shown<UI::GameResultPresenter>(); }, 600));
        times = std::to_string(player->RaceTime()) + " vs " + std::to_string(game->CarSimulations[1].Get()->RaceTime());
        ui.Seconds(0.5);
    }
    void BackToMenu()
    {
        auto& ui = run->ui;
        ASSERT_TRUE(ui.Click("MainMenuButton"));
        ASSERT_TRUE(ui.Until([&] { return Shown<UI::MainMenuScreenPresenter>(); }, 900));
        ui.Seconds(0.5);
    }

    std::filesystem::path data;
    std::unique_ptr<GameRun> run = std::make_unique<GameRun>(data);
    bool won = false;
    std::string times;
    Engine::ScopedSubscription finished = UI::GameplayScreenPresenterEvents::OnRaceFinished().SubscribeScoped(
        [this](Races::RaceSession*, bool w) { won = w; });
};

} // namespace

TEST_F(MainRoad, ANewPlayerTakesAStartCarRacesTwiceAndFindsItAllAfterARestart)
{
    auto& ui = run->ui;
    // A new player meets the first-car window and takes a start car without paying.
    ASSERT_TRUE(ui.Until([&] { return Shown<UI::BuyFirstCarPresenter>(); }, 900));
    ui.Seconds(0.5);
    ASSERT_TRUE(ui.Click("Take this car"));  // the first card: the D-class car
    ui.Seconds(0.5);
    // The car is handed over in the claim window: three taps open the pack.
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(ui.Click("Open")) << ::testing::PrintToString(Testing::UiDriver::Labels());
        ui.Frames(2);
    }
    auto garage = App<Services::GarageService>();
    ASSERT_TRUE(garage);
    ASSERT_TRUE(ui.Until([&] { return !garage->Cars().empty(); }, 300)) << ::testing::PrintToString(Testing::UiDriver::Labels());
    ASSERT_EQ(garage->Cars().size(), 1u);
    const auto firstCar = garage->SelectedCar();
    ASSERT_TRUE(firstCar);

    // The onboarding takes the player straight into the first race.
    ASSERT_TRUE(ui.Until([] { return Scenes::RaceSceneLoaded(); }, 900));
    Race();
    EXPECT_TRUE(won) << times;
    EXPECT_TRUE(Onboarding::Instance()->IsFirstRaceDone());
    BackToMenu();
    const float coinsAfterFirstRace = Coins();

    // Before the first tournament race is done the hub's race button starts it straight away.
    ASSERT_TRUE(ui.Click("RaceButton"));
    ASSERT_TRUE(ui.Until([] { return Scenes::RaceSceneLoaded(); }, 900));
    won = false;
    Race();
    // The tournament's first race is an onboarding step a start car wins with clean shifts.
    EXPECT_TRUE(won) << times;
    EXPECT_TRUE(Onboarding::Instance()->FirstTournamentRaceIsDone());
    EXPECT_GT(Coins(), coinsAfterFirstRace);
    BackToMenu();
    // From then on the race button opens race selection.
    ASSERT_TRUE(ui.Click("RaceButton"));
    EXPECT_TRUE(ui.Until([&] { return Shown<UI::SelectRacePresenter>(); }, 120));
    const float coins = Coins();
    const auto carId = firstCar->CarEntity->ID();

    // The application ends and starts again on the same data folder.
    run.reset();
    run = std::make_unique<GameRun>(data);
    ASSERT_TRUE(run->ui.Until([&] { return Shown<UI::MainMenuScreenPresenter>(); }, 900));
    EXPECT_FALSE(Shown<UI::BuyFirstCarPresenter>());
    auto again = App<Services::GarageService>();
    ASSERT_EQ(again->Cars().size(), 1u);
    ASSERT_TRUE(again->SelectedCar());
    EXPECT_EQ(again->SelectedCar()->CarEntity->ID(), carId);
    EXPECT_TRUE(Onboarding::Instance()->IsFirstRaceDone());
    EXPECT_EQ(Coins(), coins);
}
