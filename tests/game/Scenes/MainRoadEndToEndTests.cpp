#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Time.h"

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "engine/input/InputActions.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/GarageService.h"
#include "game/Game/CarSimulation.h"
#include "game/Races/DragRaceGameSession.h"
#include "game/Races/DragRaceGameState.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceSession.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/RaceScenes.h"
#include "game/Scenes/SceneNames.h"
#include "game/UI/FirstCar/BuyFirstCarPresenter.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Services/FuelService.h"
#include "game/Services/OnlineTicketService.h"
#include "game/UI/Garage/UpgradesPresenter.h"
#include "game/UI/GameResult/GameResultPresenter.h"
#include "game/UI/GameResult/GameResultView.h"
#include "game/UI/Races/RaceLeaderboardEntryView.h"
#include "engine/render/FrameRenderer.h"
#include "game/UI/GameResult/OnlineGameResultWindowPresenter.h"
#include "game/UI/Gameplay/GameplayScreenPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/Races/OnlineWindowPresenter.h"
#include "game/UI/Races/RaceCategoryPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"
#include "tests/support/UiDriver.h"
#include "tools/fake-backend/FakeBackend.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// One run of the game on a data folder, from the Loader on.
struct GameRun {
    GameRun(const std::filesystem::path& data, const std::string& serverUrl) : driver(runtime)
    {
        runtime.PersistentDataPath = data.string();
        Scenes::RegisterGameScenes(runtime, serverUrl);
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
        started = backend.Start();
        run = std::make_unique<GameRun>(data, backend.ServerUrl());
    }
    ~MainRoad() override
    {
        Settle();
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
    void Race(bool online = false)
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
            // The first race stands still at the shift target until shift-up is pressed.
            if (!player->Finished() &&
                (player->SimContext().State->RPM > ShiftAt() * player->SimContext().Spec.RedlineRpm || Engine::Time::TimeScale() == 0.0))
                ui.Click(Testing::UiDriver::Find("gearUpControl"), 1);
            return game->GameState->RaceState == RaceState::Finished;
        }, 60 * 90));
        ui.ReleaseOn(gas, 0);
        if (online) {
            ASSERT_TRUE(ui.Until([&] { return Shown<UI::OnlineGameResultWindowPresenter>(); }, 600));
        } else {
            ASSERT_TRUE(ui.Until([&] { return Shown<UI::GameResultPresenter>(); }, 600));
        }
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

    // Runs frames until the backend has had nothing new for a while: a request still on its way
    // when the game ends would keep its coroutine, and what it holds, alive past the test.
    void Settle()
    {
        if (!run) return;
        using Clock = std::chrono::steady_clock;
        auto count = backend.RequestCount();
        auto quietSince = Clock::now();
        for (const auto start = Clock::now(); Clock::now() - start < std::chrono::seconds(5);) {
            run->driver.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            if (backend.RequestCount() != count) {
                count = backend.RequestCount();
                quietSince = Clock::now();
            } else if (Clock::now() - quietSince > std::chrono::milliseconds(300)) {
                return;
            }
        }
    }
    void Restart()
    {
        Settle();
        run.reset();
        run = std::make_unique<GameRun>(data, backend.ServerUrl());
        ASSERT_TRUE(run->ui.Until([&] { return Shown<UI::MainMenuScreenPresenter>(); }, 900));
        run->ui.Seconds(0.5); // the fade from the Loader
    }
    // The selection window's card of the section with that title.
    static Engine::GameObject* SectionCard(const char* title)
    {
        for (auto* o = Testing::UiDriver::FindByLabel(title); o; o = o->Parent())
            if (o->Name() == "SectionCard") return o;
        return nullptr;
    }
    static std::string Text(const char* path)
    {
        auto* o = Testing::UiDriver::Find(path);
        auto* label = o ? o->GetComponent<Engine::TextLabel>() : nullptr;
        return label ? label->Text : "(none)";
    }
    UI::GameResultView* ResultView() const
    {
        auto* window = run->runtime.FindObjectOfType<UI::GameResultPresenter>(true);
        return window ? window->GetGameObject()->GetComponent<UI::GameResultView>() : nullptr;
    }
    static float Counter(std::int32_t attribute)
    {
        auto account = App<Korrin::RPG::AccountActor>();
        return account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>()->GetCurrentValue(attribute);
    }

    Tools::FakeBackend backend;
    bool started = false;
    std::filesystem::path data;
    std::unique_ptr<GameRun> run;
    bool won = false;
    std::string times;
    Engine::ScopedSubscription finished = UI::GameplayScreenPresenterEvents::OnRaceFinished().SubscribeScoped(
        [this](Races::RaceSession*, bool w) { won = w; });
};

} // namespace

TEST_F(MainRoad, ANewPlayerGoesFromTheFirstCarThroughCampaignAndOnlineRacesAndFindsItAllAfterRestarts)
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

    // The only car has no nitro and the first race paid for its first step: the upgrades window
    // points at the price, then at the way out, then at the hub's race button.
    ASSERT_TRUE(ui.Until([&] { return Shown<UI::UpgradesPresenter>(); }, 120));
    const float coinsBeforeNitro = Coins();
    ASSERT_FALSE(ui.Click("RaceButton"));
    ASSERT_TRUE(ui.Click("UpgradesWindow/Detail/Footer/PriceButton1"));
    ui.Seconds(0.3);
    EXPECT_EQ(garage->GetUpgradeLevelData(Cars::UpgradeCategory::Nitro).Level, 1);
    EXPECT_EQ(Coins(), coinsBeforeNitro - 450);
    ASSERT_TRUE(ui.Click("UpgradesWindow/CloseButton"));
    ui.Seconds(0.3);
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
    Restart();
    EXPECT_FALSE(Shown<UI::BuyFirstCarPresenter>());
    auto again = App<Services::GarageService>();
    ASSERT_EQ(again->Cars().size(), 1u);
    ASSERT_TRUE(again->SelectedCar());
    EXPECT_EQ(again->SelectedCar()->CarEntity->ID(), carId);
    EXPECT_TRUE(Onboarding::Instance()->IsFirstRaceDone());
    EXPECT_EQ(Coins(), coins);

    // The campaign's first race, picked in race selection and won.
    auto& again_ui = run->ui;
    ASSERT_TRUE(again_ui.Click("RaceButton"));
    ASSERT_TRUE(again_ui.Until([&] { return Shown<UI::SelectRacePresenter>(); }, 120));
    again_ui.Seconds(0.3);
    ASSERT_TRUE(again_ui.Click(SectionCard("Campaign"))) << ::testing::PrintToString(Testing::UiDriver::Labels());
    ASSERT_TRUE(again_ui.Until([&] { return Shown<UI::CampaignPresenter>(); }, 120));
    EXPECT_EQ(Text("CampaignWindow/RaceCard/RaceTitle"), "First Light");
    auto fuel = App<Services::FuelService>();
    ASSERT_TRUE(fuel);
    const auto fuelBefore = fuel->Current();
    const float coinsBeforeCampaign = Coins();
    ASSERT_TRUE(again_ui.Click("CampaignWindow/Ready/RaceButton"));
    ASSERT_TRUE(again_ui.Until([] { return Scenes::RaceSceneLoaded(); }, 900));
    won = false;
    Race();
    EXPECT_TRUE(won) << times;
    EXPECT_EQ(Counter(77), 1.0f);
    // The rewards are granted and shown.
    EXPECT_EQ(Coins(), coinsBeforeCampaign + 100);
    const auto shown = ResultView()->RewardTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "+100 Coins"), shown.end()) << ::testing::PrintToString(shown);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "+5 Trophy-road point"), shown.end()) << ::testing::PrintToString(shown);
    // Unlimited fuel takes nothing; a limited tank would have paid the race.
    if (fuel->Unlimited()) EXPECT_EQ(fuel->Current(), fuelBefore);
    else EXPECT_EQ(fuel->Current(), fuelBefore - 1);

    // The result window offers the campaign's next race.
    EXPECT_EQ(Text("GameResultWindow/NextRaceButton/Title"), "Next Race");
    EXPECT_NE(Text("GameResultWindow/NextRaceButton/NextRaceCard/RaceTitle").find("Harbor Run"), std::string::npos) << Text("GameResultWindow/NextRaceButton/NextRaceCard/RaceTitle");
    ASSERT_TRUE(again_ui.Click("GameResultWindow/NextRaceButton"));
    ASSERT_TRUE(again_ui.Until([] {
        auto session = App<Races::RaceSession>();
        return Scenes::RaceSceneLoaded() && Game() && session && session->RaceData && session->RaceData->Name == "Race_Campaign_D_2";
    }, 900));
    won = false;
    Race();
    // The next race won too: the result offers the one after it, and the trophy road has climbed.
    EXPECT_TRUE(won) << times;
    EXPECT_EQ(Counter(77), 2.0f);
    EXPECT_EQ(Text("GameResultWindow/NextRaceButton/Title"), "Next Race");
    EXPECT_NE(Text("GameResultWindow/NextRaceButton/NextRaceCard/RaceTitle").find("Dust Devil"), std::string::npos) << Text("GameResultWindow/NextRaceButton/NextRaceCard/RaceTitle");
    BackToMenu();

    // An online race paid with a ticket: a duel win's ticket, put in the inventory here.
    auto tickets = App<Services::OnlineTicketService>();
    ASSERT_TRUE(tickets);
    auto account = App<Korrin::RPG::AccountActor>();
    auto* inventory = account->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>();
    inventory->Put(tickets->CreateTicketItem(1));
    auto road = App<RewardSystems::TrophyRoad>();
    ASSERT_TRUE(road && road->TierInProgress());
    ASSERT_GE(road->TierInProgress()->TierNumber(), 6) << "the online section opens at trophy-road tier 6";
    const auto ticketsBefore = tickets->Current();
    ASSERT_GE(ticketsBefore, 1);
    ASSERT_TRUE(again_ui.Click("RaceButton"));
    ASSERT_TRUE(again_ui.Until([&] { return Shown<UI::SelectRacePresenter>(); }, 120));
    again_ui.Seconds(0.3);
    ASSERT_TRUE(again_ui.Click(SectionCard("Online D"))) << ::testing::PrintToString(Testing::UiDriver::Labels());
    ASSERT_TRUE(again_ui.Until([&] { return Shown<UI::OnlineWindowPresenter>(); }, 120));
    ASSERT_TRUE(again_ui.Click("OnlineWindow/Ready/RaceButton"));
    ASSERT_TRUE(again_ui.Until([] { return Scenes::RaceSceneLoaded() && Game(); }, 900));
    EXPECT_EQ(tickets->Current(), ticketsBefore - 1);
    Race(true);
    // The time is reported, then the leaderboard shows the player's own row, marked as theirs.
    const auto firstRow = [] {
        auto* content = Testing::UiDriver::Find("OnlineGameResultWindow/Leaderboard/Rows/Content");
        return content && !content->Children().empty() ? content->Children().front() : nullptr;
    };
    const auto rowText = [&](const char* part) {
        auto* row = firstRow();
        auto* object = row ? row->Find(part) : nullptr;
        auto* label = object ? object->GetComponent<Engine::TextLabel>() : nullptr;
        return label ? label->Text : std::string("(none)");
    };
    ASSERT_TRUE(again_ui.Until([&] { return rowText("Player/Nickname") == "Racer1"; }, 600)) << rowText("Player/Nickname");
    EXPECT_EQ(rowText("Rank"), "1.");
    EXPECT_NE(rowText("Score"), "(none)");
    auto* entry = firstRow()->GetComponent<UI::RaceLeaderboardEntryView>();
    EXPECT_EQ(entry->_background->Color, entry->_me);
    EXPECT_TRUE(firstRow()->Find("TierAndPowerIndex")->ActiveSelf()) << "the player's car came with the time";
    EXPECT_EQ(rowText("TierAndPowerIndex/PowerIndex"), std::to_string(firstCar->PowerIndex()));
    {
        Engine::FrameRenderer frames(run->runtime);
        again_ui.Frames(1);
        EXPECT_TRUE(frames.SaveScreenshot("online_result_window.png"));
    }
    ASSERT_TRUE(again_ui.Click("OnlineGameResultWindow/MainMenuButton"));
    ASSERT_TRUE(again_ui.Until([&] { return Shown<UI::MainMenuScreenPresenter>(); }, 900));
    const float coinsAtTheEnd = Coins();
    const float campaign = Counter(77);

    // After a restart the spent ticket stays spent and the campaign and coins are as they were.
    Restart();
    EXPECT_EQ(App<Services::OnlineTicketService>()->Current(), ticketsBefore - 1);
    EXPECT_EQ(Counter(77), campaign);
    EXPECT_EQ(Coins(), coinsAtTheEnd);
    // The tank is unlimited at every start, so no fuel is owed across the restart.
    EXPECT_TRUE(App<Services::FuelService>()->Unlimited());
}

// "Later" on the first-car prompt, which took the hub's place, brings the hub back.
TEST_F(MainRoad, ANewPlayerWhoPutsTheFirstCarOffFindsTheHub)
{
    auto& ui = run->ui;
    ASSERT_TRUE(ui.Until([&] { return Shown<UI::BuyFirstCarPresenter>(); }, 900));
    ui.Seconds(0.5);
    ASSERT_TRUE(ui.Click("Later"));
    ASSERT_TRUE(ui.Until([&] { return Shown<UI::MainMenuScreenPresenter>(); }, 120));
    auto* manager = Korrin::UI::WindowManager::Existing();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(dynamic_cast<UI::MainMenuScreenPresenter*>(manager->FocusedWindow()));
    EXPECT_TRUE(Testing::UiDriver::IsUnderPointer(*Testing::UiDriver::Find("SettingsButton")));
}
