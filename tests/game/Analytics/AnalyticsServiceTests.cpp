/*
 * Checks the exact events the game's analytics service sends and the counters it keeps along the
 * way. A recording logger turns parameters into text rows, and a counting saveable registered with
 * the save system shows whether an event also caused a save. The main test runs a table of log
 * calls against a new service with the same starting counters, so an expected row shows directly
 * which counter went up. The remaining tests cover missing counters, the upper limit and the
 * service's scene-load subscription.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Analytics/IAnalyticsLogger.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Analytics/AnalyticsService.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace DragRacing::Analytics;
using Korrin::Analytics::LongParameter;
using Korrin::Analytics::Parameters;
using Korrin::Analytics::StringParameter;

// Each event as "name" and its parameters as "name=s:text" or "name=l:number", in order.
class RecordingLogger final : public Korrin::Analytics::IAnalyticsLogger {
public:
    // The type goes into the text, so a number sent as a string doesn't match, and a parameter of
    // any other type shows as "?" instead of vanishing. The list is dereferenced unchecked, so the
    // service has to pass one even for an event logged with nullptr.
    void LogEvent(const std::string& eventName, Parameters parameters) override
    {
        names.push_back(eventName);
        std::vector<std::string> row;
        for (const auto& p : *parameters) {
            if (auto* s = dynamic_cast<const StringParameter*>(p.get()))
                row.push_back(s->Name + "=s:" + s->Value);
            else if (auto* l = dynamic_cast<const LongParameter*>(p.get()))
                row.push_back(l->Name + "=l:" + std::to_string(l->Value));
            else
                row.push_back(p->Name + "=?");
        }
        rows.push_back(row);
    }
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
};

// Counts the saves and, separately, those that also ask for a cloud upload.
class CountingSaveable final : public Korrin::Saves::ISaveable {
public:
    bool Save(bool invokeCloudSave) override
    {
        ++saves;
        if (invokeCloudSave) ++uploads;
        return true;
    }
    int saves = 0;
    int uploads = 0;
};

class GameAnalytics : public Testing::EngineFixture {
protected:
    GameAnalytics()
    {
        // The save system component is created before anything is registered with it.
        Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
        // Members are constructed before this body runs, so the address is already good although
        // saveable is declared further down.
        Korrin::Saves::SaveSystem::Register(&saveable);
    }
    // The save system holds a raw pointer to saveable, so it has to let go here, before the member
    // is destroyed.
    ~GameAnalytics() override { Korrin::Saves::SaveSystem::UnregisterAll(); }

    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    CountingSaveable saveable;
};

using V = std::vector<std::string>;
// The four counters that many events end with, in the order they are sent. Rows are compared as
// vectors, so the order is part of the expectation.
const V Four(int started, int won, int lost, int quests)
{
    return {"races_started=l:" + std::to_string(started), "races_won=l:" + std::to_string(won), "races_lost=l:" + std::to_string(lost),
            "quests_claimed=l:" + std::to_string(quests)};
}
// Takes the event's own parameters by value and appends the counters after them.
V Join(V own, const V& more)
{
    own.insert(own.end(), more.begin(), more.end());
    return own;
}

TEST_F(GameAnalytics, EveryEventSendsItsExactNameAndParametersWithTheCounters)
{
    // Counters before each event: packs 2, upgrades 3, offers 4, parts 5, started 6, won 7, lost 8, quests 9.
    struct Case {
        std::function<void(AnalyticsService&)> log;
        std::string name;
        V parameters;
        // How many saves the one log call must cause.
        int saves;
    };
    // An event that raises a counter sends the raised value: RaceStarted begins at 6 and sends 7.
    // A shift direction of 1 is sent as up, and both -1 and 0 as down. Events that raise a counter
    // also save once, except QuestClaimed, which goes from 9 to 10 without a save. The purchase
    // and part events have counter lists of their own, and OfferBought, for one, leaves out
    // upgrades_bought.
    const std::vector<Case> cases = {
        {[](auto& a) { a.LogRaceStarted("Campaign_1"); }, "RaceStarted", Join({"race_name=s:Campaign_1"}, Four(7, 7, 8, 9)), 1},
        {[](auto& a) { a.LogRaceStartMinigameResult("R", "Perfect"); }, "RaceStartMinigameResult",
         Join({"race_name=s:R", "minigame_result=s:Perfect"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogShiftPerformed("R", 2, "Good", "Pico", 6400, 1); }, "ShiftUpResult",
         Join({"race_name=s:R", "from_gear=l:2", "car_name=s:Pico", "from_rpm=l:6400", "shift_result=s:Good"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogShiftPerformed("R", 3, "Late", "Pico", 7000, -1); }, "ShiftDownResult",
         Join({"race_name=s:R", "from_gear=l:3", "car_name=s:Pico", "from_rpm=l:7000", "shift_result=s:Late"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogShiftPerformed("R", 3, "Late", "Pico", 7000, 0); }, "ShiftDownResult",
         Join({"race_name=s:R", "from_gear=l:3", "car_name=s:Pico", "from_rpm=l:7000", "shift_result=s:Late"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogRaceWon("R", "Pico", 13250); }, "RaceWon",
         Join({"race_name=s:R", "car_name=s:Pico", "race_time_ms=l:13250"}, Four(6, 8, 8, 9)), 1},
        {[](auto& a) { a.LogRaceLost("R", "Pico", 14000); }, "RaceLost",
         Join({"race_name=s:R", "car_name=s:Pico", "race_time_ms=l:14000"}, Four(6, 7, 9, 9)), 1},
        {[](auto& a) { a.LogPackBought("pack_7", 1); }, "PackBought",
         {"pack_id=s:pack_7", "price_index=l:1", "packs_bought=l:3", "offers_bought=l:4", "races_started=l:6", "races_won=l:7",
          "races_lost=l:8", "upgrades_bought=l:3", "parts_equipped=l:5", "quests_claimed=l:9"}, 1},
        {[](auto& a) { a.LogOfferBought("coins_small"); }, "OfferBought",
         {"offer_id=s:coins_small", "packs_bought=l:2", "offers_bought=l:5", "races_started=l:6", "races_won=l:7", "races_lost=l:8",
          "parts_equipped=l:5", "quests_claimed=l:9"}, 1},
        {[](auto& a) { a.LogUpgradeBought("Engine", 3, 0); }, "UpgradeBought",
         {"category=s:Engine", "upgrade_level=l:3", "price_index=l:0", "upgrades_bought=l:4", "packs_bought=l:2", "offers_bought=l:4",
          "races_started=l:6", "races_won=l:7", "races_lost=l:8", "parts_equipped=l:5", "quests_claimed=l:9"}, 1},
        {[](auto& a) { a.LogPartEquipped("Wheels", 4, 2); }, "PartEquipped",
         {"category=s:Wheels", "part_id=l:4", "color_id=l:2", "packs_bought=l:2", "offers_bought=l:4", "upgrades_bought=l:3",
          "races_started=l:6", "races_won=l:7", "races_lost=l:8", "parts_equipped=l:6", "quests_claimed=l:9"}, 1},
        {[](auto& a) { a.LogTrophyRoadClaimed(12, true); }, "TrophyRoadClaimed",
         Join({"trophy_road_level=l:12", "trophy_road_is_bonus=l:1"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogQuestClaimed("Daily_2", false, "WinRaces"); }, "QuestClaimed",
         Join({"quest_type=s:Daily_2", "quest_is_bonus=l:0", "quest_name=s:WinRaces"}, Four(6, 7, 8, 10)), 0},
        {[](auto& a) { a.LogDailyLoginClaimed(3); }, "DailyLoginClaimed", Join({"daily_login_level=l:3"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogSeasonClaimed(5, false); }, "SeasonClaimed",
         Join({"season_level=l:5", "season_is_bonus=l:0"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogFuelRefillTry("ad", 5); }, "FuelRefillTry", Join({"refill_type=s:ad", "value=l:5"}, Four(6, 7, 8, 9)), 0},
        {[](auto& a) { a.LogFuelRefill("currency", 10); }, "FuelRefill", Join({"refill_type=s:currency", "value=l:10"}, Four(6, 7, 8, 9)), 0},
    };
    // All eight values differ, so a counter sent under another one's name would be noticed.
    const AnalyticsService::CounterMap start{{CounterID::PacksBought, 2}, {CounterID::UpgradesBought, 3}, {CounterID::OffersBought, 4},
                                             {CounterID::PartsEquipped, 5}, {CounterID::RacesStarted, 6}, {CounterID::RacesWon, 7},
                                             {CounterID::RacesLost, 8}, {CounterID::QuestsClaimed, 9}};
    for (const auto& c : cases) {
        logger->names.clear();
        logger->rows.clear();
        saveable.saves = saveable.uploads = 0;
        // Built anew for each case, so increments don't add up: RaceLost still sees 7 races won
        // although the RaceWon case before it reached 8.
        AnalyticsService service({logger}, start);
        c.log(service);
        // Stops the test when no event arrived, since the next line reads rows[0].
        ASSERT_EQ(logger->names, (V{c.name})) << c.name;
        EXPECT_EQ(logger->rows[0], c.parameters) << c.name;
        EXPECT_EQ(saveable.saves, c.saves) << c.name;
        EXPECT_EQ(saveable.uploads, 0) << c.name << ": a counter is no reason to upload";
    }
}

TEST_F(GameAnalytics, TheFirstRaceCountsFromNothingAndLifecycleEventsPassThrough)
{
    // Without starting counters the first race sends 1 and the three others 0.
    AnalyticsService service({logger});
    service.LogRaceStarted("Unknown");
    EXPECT_EQ(logger->rows[0], Join({"race_name=s:Unknown"}, Four(1, 0, 0, 0)));
    std::int32_t value = -1;
    EXPECT_TRUE(service.TryGetCountValue(CounterID::RacesStarted, value));
    EXPECT_EQ(value, 1);
    // A counter that was never raised gives false, and the output is still written: the 1 left
    // from the call above becomes 0.
    EXPECT_FALSE(service.TryGetCountValue(CounterID::RacesWon, value));
    EXPECT_EQ(value, 0);
    // A missing counter counts from 0, so this gives 0 + 3 = 3 and the next call 3 + 2 = 5.
    EXPECT_EQ(service.IncreaseCountValue(CounterID::RacesWon, 3), 3);
    EXPECT_EQ(service.IncreaseCountValue(CounterID::RacesWon, 2), 5);

    // No parameters at all: the logger gets an empty list, and no counters are added to a
    // lifecycle event.
    service.LogLifecycleEvent("startup_begin", nullptr);
    EXPECT_EQ(logger->names.back(), "startup_begin");
    EXPECT_TRUE(logger->rows.back().empty());
    service.LogOnboardingEvent("OpenRace", "");
    EXPECT_EQ(logger->names.size(), 2u); // onboarding points send nothing
}

TEST_F(GameAnalytics, ACounterAtTheTopStaysThereInsteadOfWrapping)
{
    // The largest 32-bit signed value. Adding the won race would overflow, so the counter stays
    // where it is.
    AnalyticsService service({logger}, {{CounterID::RacesWon, 2147483647}});
    service.LogRaceWon("R", "Pico", 1);
    EXPECT_EQ(service.Counters().at(CounterID::RacesWon), 2147483647);
}

TEST_F(GameAnalytics, AReplacedServiceStopsHearingSceneLoads)
{
    // Compared with a count taken first, so other subscribers to the event don't matter.
    const auto before = Runtime().OnSceneLoaded.Count();
    auto service = std::make_shared<AnalyticsService>();
    EXPECT_EQ(Runtime().OnSceneLoaded.Count(), before + 1);
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    locator.Register<AnalyticsService>(service, Korrin::Architecture::ServiceLocatorScope::Application);
    // The test still holds the service through its own pointer, so the subscription has to end
    // because of the Clear and can't wait for the destructor.
    locator.Clear(Korrin::Architecture::ServiceLocatorScope::Application); // the cloud restart empties the scopes
    EXPECT_EQ(Runtime().OnSceneLoaded.Count(), before);
}

} // namespace
