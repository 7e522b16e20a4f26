/*
 * Plays the game's own scenes with the autoplay aid on a simulated clock and checks what it
 * decides and what it logs. The fixture registers the game scenes and the driver's scene in its
 * own runtime, and TestDriver steps that runtime. One test lets the aid play until it asks to
 * quit. The others let it finish the first race, switch it off, and then call the static
 * AutoplayController methods themselves, so that one decision can be looked at alone. Services
 * come from the application locator, not from the fixture's fields.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/UI/WindowManager.h"
#include "game/Autoplay/AutoplayLogger.h"
#include "game/Autoplay/Controller/AutoplayController.h"
#include "game/Autoplay/Controller/AutoplayDriver.h"
#include "game/Cars/CarData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/GarageService.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Races/Onboarding.h"
#include "game/Races/RaceData.h"
#include "game/Races/RaceSession.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/RewardSystems/RewardSystemTier.h"
#include "game/RewardSystems/TrophyRoad.h"
#include "game/Scenes/GameScenes.h"
#include "game/Services/FuelService.h"
#include "game/Time/SimulatedTimeService.h"
#include "game/UI/Claim/ClaimPackPresenter.h"
#include "game/UI/Claim/ClaimRewardsPresenter.h"
#include "game/UI/MainMenu/MainMenuScreenPresenter.h"
#include "game/UI/Races/SelectRacePresenter.h"

namespace {

using namespace DragRacing;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

// T has to be the type the service is registered under: the clock is asked for as ITimeService and
// cast afterwards.
template <class T>
std::shared_ptr<T> App() { return AppServiceLocator::Instance().Get<T>(ServiceLocatorScope::Application); }

std::vector<std::string> Lines(const std::string& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Cuts at semicolons only and keeps empty fields, so "a;;b" gives three fields and an empty row
// gives one empty field. A list of upgrades such as "1,0,2" stays in one piece.
std::vector<std::string> Split(const std::string& row)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t at; (at = row.find(';', start)) != std::string::npos; start = at + 1) fields.push_back(row.substr(start, at - start));
    fields.push_back(row.substr(start));
    return fields;
}

// A new player's data folder played by the balancing aid on the simulated clock.
class Autoplay : public ::testing::Test {
protected:
    Autoplay() : root(std::filesystem::temp_directory_path() / ("zorvane-autoplay-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data");
        // Set before a scene is loaded, so that start-up finds the empty folder and begins with a
        // new player.
        runtime.PersistentDataPath = (root / "data").string();
        Scenes::RegisterGameScenes(runtime);
        AutoplayDriver::RegisterScene(runtime, {1, (root / "out").string()});
        runtime.LoadScene(AutoplayDriver::SceneName);
    }
    ~Autoplay() override
    {
        // The runtime goes down before the folders are deleted, so nothing that still runs can
        // write into them afterwards.
        Engine::MainLoop::Shutdown(runtime);
        AutoplayLogger::Reset();
        std::filesystem::remove_all(root);
    }

    static Korrin::Core::SimulatedTimeService* Clock()
    {
        // Gives null for another kind of time service, so the tests count on the simulated clock
        // being the registered one.
        return dynamic_cast<Korrin::Core::SimulatedTimeService*>(App<Korrin::Core::ITimeService>().get());
    }
    AutoplayDriver* Player() const { return runtime.FindObjectOfType<AutoplayDriver>(true); }
    // Lets the aid play the first race, then takes its hands off as the menu comes back.
    bool UntilMenuAfterTheFirstRace()
    {
        // Onboarding and the hub may not exist yet during the early steps, so both are checked for
        // null on each try. The wait gives up at its limit of 60 * 240 = 14400 and then yields
        // false, which the tests assert on.
        const bool reached = driver.StepUntil([&] {
            auto* hub = runtime.FindObjectOfType<UI::MainMenuScreenPresenter>(true);
            return Onboarding::Instance() && Onboarding::Instance()->IsFirstRaceDone() && hub && hub->IsShowed();
        }, 60 * 240);
        // An aid left running would act on the menu during later steps, alongside the calls the
        // test makes itself.
        if (auto* player = Player()) player->SetEnabled(false);
        // The menu's start-up ends with its fade.
        driver.StepSeconds(2);
        return reached;
    }
    // Claims what the menu offers, as the aid does, confirming each claim window.
    void ClaimEverything()
    {
        auto* windows = Korrin::UI::WindowManager::Existing();
        // The round limit is needed because some slots can stay claimable however often they are
        // tried, such as those behind an advertisement. Without it the loop might never end.
        for (int round = 0; round < 20 && (AutoplayController::CanClaimDailyLogin() || AutoplayController::CanClaimTrophyRoad()); ++round) {
            AutoplayController::HandleMainMenu(*windows);
            driver.StepSeconds(1);
            // Works back to the main menu one window at a time, ten at most. Claim windows are
            // confirmed so that the reward is taken, and other windows are just closed.
            for (int i = 0; i < 10 && !dynamic_cast<UI::MainMenuScreenPresenter*>(windows->FocusedWindow()); ++i) {
                auto* focused = windows->FocusedWindow();
                if (auto* claim = dynamic_cast<UI::Claim::ClaimRewardsPresenter*>(focused))
                    claim->Confirm();
                else if (auto* pack = dynamic_cast<UI::Claim::ClaimPackPresenter*>(focused))
                    pack->Confirm();
                else
                    windows->CloseFocusedWindow({}, true);
                // Lets the confirm or close take effect before the focused window is looked at
                // again.
                driver.StepSeconds(1);
            }
        }
    }
    static Korrin::RPG::Items::InventoryComponent* Wallet()
    {
        // Null while no account is registered. The tests ask for the wallet only after the menu
        // has come up.
        auto account = App<Korrin::RPG::AccountActor>();
        return account ? account->GetComponentFromLocator<Korrin::RPG::Items::InventoryComponent>() : nullptr;
    }
    static std::shared_ptr<Korrin::RPG::Items::ItemEntity> Coins() { return App<Korrin::RPG::Items::ItemsGameDatabase>()->GetItemByEntityID(1); }

    std::filesystem::path root;
    Engine::Runtime runtime;
    // Holds a reference to runtime, so it has to be declared after it. Members are destroyed in
    // reverse order, which makes the driver go first.
    Engine::TestDriver driver{runtime};
};

TEST_F(Autoplay, ADayOfPlayWritesTheLogsAndEndsOnTheNextDay)
{
    // The limit of 60 * 60 * 60 = 216000 makes an aid that gets stuck fail here instead of running
    // on for ever.
    ASSERT_TRUE(driver.StepUntil([&] { return runtime.QuitRequested(); }, 60 * 60 * 60));
    EXPECT_EQ(Player()->SessionsPlayed(), 2);
    // The lower bound shows that the whole day was played, the upper one that the aid stopped
    // within a minute after midnight.
    const Engine::DateTime nextDay(2026, 1, 2, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    EXPECT_GE(Clock()->GetCurrentTime(), nextDay);
    EXPECT_LT(Clock()->GetCurrentTime(), nextDay.AddMinutes(1));
    const auto races = Lines(AutoplayLogger::RaceLogFileName());
    ASSERT_GE(races.size(), 6u) << "a header and at least five races";
    // The header doesn't count: a file of six lines holds five races.
    EXPECT_EQ(static_cast<int>(races.size()) - 1, Player()->RacesFinished());
    for (size_t i = 1; i < races.size(); ++i) {
        const auto fields = Split(races[i]);
        // Thirteen fields match the race log's header. Field 7 is the player's time in
        // milliseconds, field 11 the opponent's, and field 12 the result.
        ASSERT_EQ(fields.size(), 13u) << races[i];
        EXPECT_GT(std::stoll(fields[7]), 0) << races[i];
        EXPECT_GT(std::stoll(fields[11]), 0) << races[i];
        EXPECT_TRUE(fields[12] == "Win" || fields[12] == "Lose") << races[i];
    }
    // Row 0 is the header, so row 1 is the first race. Field 1 is Info, which carries the race
    // name.
    EXPECT_EQ(Split(races[1])[1], "Onboarding_First") << "a new player's first race";
    // Bought upgrades are logged, each a level above the last of its category.
    const auto upgrades = Lines(AutoplayLogger::UpgradesLogFileName());
    // The header is one line, so more than one means that at least one upgrade was bought.
    EXPECT_GT(upgrades.size(), 1u);
    // The clock is kept in the data folder for the next run.
    Korrin::Core::SimulatedTimeState kept;
    // Reads the clock file back through a second state object. Whole seconds are compared, so a
    // fraction lost in the file wouldn't matter.
    kept.BindToFile((root / "data" / AutoplayDriver::ClockFile).string());
    EXPECT_EQ(kept.CurrentUtc().ToUnixTimeSeconds(), Clock()->GetCurrentTime().ToUnixTimeSeconds());
}

TEST_F(Autoplay, TheMainMenuBuysUpgradesInItsOrderThenOpensTheRaceSelection)
{
    ASSERT_TRUE(UntilMenuAfterTheFirstRace());
    auto* windows = Korrin::UI::WindowManager::Existing();
    ASSERT_TRUE(windows);
    // Back to the hub whatever the menu opened on its own.
    for (int i = 0; i < 10 && !dynamic_cast<UI::MainMenuScreenPresenter*>(windows->FocusedWindow()); ++i) {
        windows->CloseFocusedWindow({}, true);
        driver.StepSeconds(1);
    }
    ASSERT_TRUE(dynamic_cast<UI::MainMenuScreenPresenter*>(windows->FocusedWindow()));

    // Enough coins for every category's first step.
    Wallet()->Put({Coins(), nullptr, 0, 100000}, nullptr);
    // Gives the game a step to take in the new coins before CanUpgrade is asked.
    driver.Step();
    ASSERT_TRUE(AutoplayController::CanUpgrade());
    // The log may already hold purchases the aid made before it was switched off, so only rows
    // from this index on belong to the call below.
    const size_t logged = Lines(AutoplayLogger::UpgradesLogFileName()).size();
    const auto before = Clock()->GetCurrentTime();
    // All the buying happens inside this one call. The runtime isn't stepped meanwhile, so the 20
    // seconds or more checked below are time that the call itself adds to the clock.
    AutoplayController::HandleMainMenu(*windows);
    EXPECT_FALSE(AutoplayController::CanUpgrade()) << "bought until every category refuses";
    EXPECT_GE((Clock()->GetCurrentTime() - before).TotalSeconds(), 20.0);
    const auto rows = Lines(AutoplayLogger::UpgradesLogFileName());
    ASSERT_GT(rows.size(), logged);
    // Category by category: Nitro first, Engine last, each category's steps together.
    std::vector<std::string> categories;
    // Joins neighbouring rows of one category, so Nitro, Nitro, Suspension becomes Nitro,
    // Suspension. A category that came back later would be listed twice and break the comparison,
    // so grouping is tested along with order.
    for (size_t i = logged; i < rows.size(); ++i) {
        const auto type = Split(rows[i])[3];
        if (categories.empty() || categories.back() != type) categories.push_back(type);
    }
    const std::vector<std::string> order{"Nitro", "Suspension", "Transmission", "Clutch", "Intake", "Tires", "Engine"};
    EXPECT_EQ(categories, order);
    driver.Step();
    EXPECT_TRUE(dynamic_cast<UI::SelectRacePresenter*>(windows->FocusedWindow()));
}

TEST_F(Autoplay, PastTheTwelfthMinuteTheMainMenuEndsTheSession)
{
    ASSERT_TRUE(UntilMenuAfterTheFirstRace());
    auto* windows = Korrin::UI::WindowManager::Existing();
    int finished = 0;
    // The scoped subscription ends with the test. Otherwise the static event would keep a callback
    // that refers to the local counter.
    auto sub = AutoplayController::OnSessionFinished().SubscribeScoped([&] { ++finished; });
    const auto now = Clock()->GetCurrentTime();
    // Moves the clock to minute twelve of its current hour: at 3 minutes 20 seconds it adds 720 -
    // 200 = 520 seconds. This relies on the first race ending before that minute, as the amount
    // would be negative afterwards.
    Clock()->AddSeconds(12 * 60 - (now.Minute() * 60 + now.Second()));
    const size_t open = windows->Stack().size();
    AutoplayController::HandleMainMenu(*windows);
    EXPECT_EQ(finished, 1);
    // Ending the session takes the place of going on to the race selection.
    EXPECT_FALSE(dynamic_cast<UI::SelectRacePresenter*>(windows->FocusedWindow()));
    (void)open;
}

TEST_F(Autoplay, TheNextRaceIsTakenOnlyAfterAWinAgainstAMuchWeakerCarOfTheSameTier)
{
    ASSERT_TRUE(UntilMenuAfterTheFirstRace());
    auto garage = App<Services::GarageService>();
    ASSERT_TRUE(garage && garage->SelectedCar());
    auto* wallet = Wallet();
    // Nothing to buy: no coins.
    wallet->Take(Coins(), wallet->GetAmount(Coins().get()), nullptr, nullptr);
    driver.Step();
    ClaimEverything();
    // Emptied a second time, since claimed rewards may have brought coins. Those could allow an
    // upgrade, and that alone would turn the answers below to false.
    wallet->Take(Coins(), wallet->GetAmount(Coins().get()), nullptr, nullptr);
    driver.Step();
    // An open claim keeps the player in the menu; what is left (slots behind an advertisement)
    // is set aside for the rest of the table.
    const bool claimOpen = AutoplayController::CanClaimDailyLogin() || AutoplayController::CanClaimTrophyRoad();
    if (claimOpen) {
        auto next = std::make_shared<Races::RaceSession>();
        EXPECT_FALSE(AutoplayController::CanStartNextRace(true, nullptr, next.get())) << "a claim is open";
        // The casts give both tracks one element type for the list. Slots still unlocked, free and
        // bonus alike, are set to Claimed directly, so no window has to be confirmed.
        for (RewardSystems::BaseRewardsSystem* track :
             {static_cast<RewardSystems::BaseRewardsSystem*>(App<RewardSystems::DailyLogin>().get()),
              static_cast<RewardSystems::BaseRewardsSystem*>(App<RewardSystems::TrophyRoad>().get())})
        {
            for (const auto& tier : track->Tiers())
                for (bool bonus : {false, true})
                    if (tier->GetRewardState(bonus) == RewardSystems::RewardState::Unlocked) tier->SetRewardState(RewardSystems::RewardState::Claimed, bonus);
            track->ValidateTiers();
        }
        driver.Step();
    }
    ASSERT_FALSE(AutoplayController::CanClaimDailyLogin() || AutoplayController::CanClaimTrophyRoad());

    auto player = garage->SelectedCar();
    auto opponent = std::make_shared<Cars::CarData>();
    // Sharing the player's car entity puts both cars in the same tier, which leaves the power
    // index as the only difference that the table varies.
    opponent->CarEntity = player->CarEntity;
    auto race = std::make_shared<Races::RaceData>();
    // A cost of 1 keeps fuel from deciding the table's cases. The fuel check further down raises
    // it.
    race->Fuel = 1;
    auto next = std::make_shared<Races::RaceSession>();
    next->PlayerCar = player;
    next->AICar = opponent;
    next->RaceData = race;
    const Races::RaceSession current;

    // piBelow is how far the opponent's power index lies under the player's. With hasNext false,
    // null is passed as the next session.
    struct Case {
        const char* what;
        bool win;
        int piBelow;
        bool hasNext;
        bool expected;
    };
    // A gap of 16 passes and 15 doesn't, so it has to be greater than 15. For a player at 412, an
    // opponent at 396 is weak enough and one at 397 isn't.
    const Case cases[] = {
        {"a weaker opponent after a win", true, 16, true, true},
        {"fifteen below is not enough", true, 15, true, false},
        {"a loss", false, 16, true, false},
        {"no next race", true, 16, false, false},
    };
    for (const auto& c : cases) {
        // The next session holds this same opponent object, so changing it here is enough for each
        // case.
        opponent->SetPowerIndex(player->PowerIndex() - c.piBelow);
        EXPECT_EQ(AutoplayController::CanStartNextRace(c.win, &current, c.hasNext ? next.get() : nullptr), c.expected) << c.what;
    }
    // A weaker car of another tier is no reason to race on.
    opponent->SetPowerIndex(player->PowerIndex() - 16);
    // Takes the first car of a different tier and passes over entries without a car or a pack. If
    // there is none, the assertion after the loop stops the test.
    for (const auto& car : App<ZorvaneDatabase>()->Cars)
        if (car && car->CarPack && car->CarPack->CarTier != player->CarTier()) {
            opponent->CarEntity = car;
            break;
        }
    ASSERT_NE(opponent->CarTier(), player->CarTier());
    EXPECT_FALSE(AutoplayController::CanStartNextRace(true, &current, next.get())) << "another tier";
    // Back in the player's tier, so the tier can't be the reason for the refusals that follow.
    opponent->CarEntity = player->CarEntity;
    // Short fuel for the next race.
    auto fuel = App<Services::FuelService>();
    race->Fuel = fuel->Max() + 1000;
    // The cost lies 1000 above the tank's maximum, so even a full tank falls short. Unlimited fuel
    // has no such shortage, so the check is left out then.
    if (!fuel->Unlimited()) {
        EXPECT_FALSE(AutoplayController::CanStartNextRace(true, &current, next.get())) << "short fuel";
    }
    // Lowered again so that the coins added next are the only new reason to refuse.
    race->Fuel = 1;
    // An upgrade that can be bought keeps the player in the menu.
    wallet->Put({Coins(), nullptr, 0, 100000}, nullptr);
    driver.Step();
    EXPECT_FALSE(AutoplayController::CanStartNextRace(true, &current, next.get())) << "an upgrade is possible";
}

} // namespace
