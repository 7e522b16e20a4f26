/*
 * Drives the daily and weekly quest services through their whole life: the draw of a period,
 * counting, reward claims, saving, restoring and the change to the next period. Each test sets the
 * manual clock, builds a service, raises race, shift or sponsor events, and then reads the slots
 * back by quest id. A service draws its quests when it is built, so the clock and the database
 * have to be in place first. Saves reach a new service either as a copy taken from an earlier one
 * or as hand-written bytes that go through the real loader.
 */
#include <gtest/gtest.h>

#include "engine/io/BinaryReader.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGAttribute.h"
#include "game/Core/AttributeID.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/Services/SponsorPayoutsService.h"
#include "game/Tasks/InitializeSeasonQuestsServices.h"
#include "tests/game/Quests/SeasonQuestWorld.h"
#include "tests/game/Saves/SaveBytes.h"

namespace {

using namespace DragRacing::Quests;
using DragRacing::Races::RaceSectionType;
using DragRacing::RewardSystems::RewardState;
using DragRacing::Simulation::ShiftResult;
using Engine::DateTime;
using Engine::DateTimeKind;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Quests::QuestState;

DateTime Utc(int y, int m, int d, int h = 0) { return DateTime(y, m, d, h, 0, 0, 0, DateTimeKind::Utc); }

// Adds a sponsor service to the shared world, so that quest 5, which counts sponsor claims, can
// make progress here.
class PeriodicQuestServiceTest : public Testing::SeasonQuestWorld {
protected:
    PeriodicQuestServiceTest()
    {
        // Registered in the constructor because the sponsor condition looks the service up when it
        // is activated. A quest service built before this registration would hold a quest 5 that
        // never counts.
        sponsor = std::make_shared<DragRacing::Services::SponsorPayoutsService>(actor, garage, coins, consumable);
        AppServiceLocator::Instance().Register(sponsor, ServiceLocatorScope::Application);
    }
    // Day one's draw after a won duel (quests 7 and 1), a perfect launch (3), a sponsor claim
    // (5) and quest 7's free reward claimed.
    std::unique_ptr<DailySeasonQuestsService> PlayDayOne()
    {
        // The service must exist before the events below are raised, since only active conditions
        // hear them. Afterwards quest 7 stands at 1 of 1 and quest 5 at 1 of 1, both successful,
        // while quests 1 and 3 stand at 1 of 2 and quest 8 at 0 of 5.
        auto service = Daily();
        Race(true, Section(RaceSectionType::Duel));
        Shift(ShiftResult::Perfect, 0);
        sponsor->OnClaimed.Raise();
        // Claiming is possible here because the duel win has already unlocked the free reward. It
        // also unlocks the bonus reward, which the restart test relies on.
        Slot(*service, 7)->SetFreeRewardState(RewardState::Claimed);
        return service;
    }
    // Sends hand-built bytes through the production loader, so the tests with old or odd records
    // cover the parsing as well as the restoring.
    static DailySeasonQuestsServiceSaveData Reread(const Testing::SaveBytes& bytes)
    {
        Engine::BinaryReader reader(bytes.bytes);
        return DailySeasonQuestsServiceSaveData::Load(reader);
    }

    // Kept as a member so that tests can raise its claim event directly, without going through a
    // real payout.
    std::shared_ptr<DragRacing::Services::SponsorPayoutsService> sponsor;
};

TEST_F(PeriodicQuestServiceTest, TheDrawIsTheSeededShuffleOfThePeriodStart)
{
    // Worked by hand from the generator's definition: seed = low ^ high 32 bits of the ticks.
    EXPECT_EQ(Ids(*Daily()), (std::vector<int>{7, 3, 8, 1, 5}));
    // Each call to Daily builds a fresh service, and the same day gives the same seed and the same
    // five ids. The seed is negative because the folded ticks are read as a signed 32-bit number.
    EXPECT_EQ(Daily()->GetPeriodSeed(), -1407129231);
    // Moves to noon of the next day. The period still starts at midnight, so the hour at which the
    // service is built has no part in the draw.
    clock->Day(2024, 5, 2);
    EXPECT_EQ(Ids(*Daily()), (std::vector<int>{1, 6, 7, 8, 3}));
    EXPECT_EQ(Daily()->PeriodStartUtc(), Utc(2024, 5, 2));
    EXPECT_EQ(Daily()->PeriodEndUtc(), Utc(2024, 5, 3));
}

TEST_F(PeriodicQuestServiceTest, ARestartTheSameDayKeepsTheQuestsTheirProgressAndRewardStates)
{
    auto service = PlayDayOne();
    EXPECT_EQ(Slot(*service, 7)->BonusRewardState(), RewardState::Unlocked);
    EXPECT_EQ(Slot(*service, 5)->FreeRewardState(), RewardState::Unlocked);
    // A copy, so it outlives the service. The old service is destroyed next, which leaves the
    // restored one as the only listener for the race at the end of the test.
    const auto save = service->GetServiceSaveData();
    service.reset();

    // Noon plus six hours is 18:00 on the same day, still before the midnight reset, so the
    // record's period matches the current one and is taken over.
    clock->now = clock->now.AddHours(6);
    auto again = Daily(&save);
    EXPECT_EQ(Ids(*again), (std::vector<int>{7, 3, 8, 1, 5}));
    EXPECT_EQ(Slot(*again, 7)->Quest()->State(), QuestState::Success);
    EXPECT_EQ(Slot(*again, 7)->FreeRewardState(), RewardState::Claimed);
    EXPECT_EQ(Slot(*again, 7)->BonusRewardState(), RewardState::Unlocked);
    EXPECT_EQ(Slot(*again, 5)->FreeRewardState(), RewardState::Unlocked);
    // Partial counts come back too, not just finished quests: 1 of 2 for quests 1 and 3, and an
    // untouched 0 for quest 8.
    EXPECT_EQ(Current(*again, 1), 1);
    EXPECT_EQ(Current(*again, 3), 1);
    EXPECT_EQ(Current(*again, 8), 0);
    EXPECT_TRUE(again->AnyClaim());
    // The restored quests go on counting.
    Race(true);
    // The race has no section, which is enough for quest 1 as it takes any win. The restored 1
    // plus this win makes the required 2.
    EXPECT_EQ(Slot(*again, 1)->Quest()->State(), QuestState::Success);
}

TEST_F(PeriodicQuestServiceTest, TheNextDayIgnoresYesterdaysRecordAndSavesTheNewPeriod)
{
    // The temporary service is destroyed at the end of this statement, so nothing from day one is
    // still listening when the clock moves on.
    const auto save = PlayDayOne()->GetServiceSaveData();
    clock->Day(2024, 5, 2);
    auto next = Daily(&save);
    EXPECT_EQ(Ids(*next), (std::vector<int>{1, 6, 7, 8, 3}));
    // Quest 7 is in both days' draws and was finished and claimed yesterday. Finding it in
    // progress and locked shows that the record is turned down by its period, not merely because
    // its ids no longer match.
    EXPECT_EQ(Slot(*next, 7)->Quest()->State(), QuestState::InProgress);
    EXPECT_EQ(Slot(*next, 7)->FreeRewardState(), RewardState::Locked);
    EXPECT_EQ(Current(*next, 1), 0);
    EXPECT_FALSE(next->AnyClaim());
    const auto written = next->GetServiceSaveData();
    EXPECT_EQ(written.PeriodStartTicks, Utc(2024, 5, 2).Ticks());
    EXPECT_EQ(written.PeriodEndTicks, Utc(2024, 5, 3).Ticks());
    EXPECT_EQ(written.QuestRecords.size(), 5u);
}

// Raises the daily reset at five positions of the clock around the period's end. A redraw follows
// in just the two rows where the clock's next reset has moved on to 3 May. The current time alone
// does not decide it: one second past midnight with the next reset still on 2 May leaves the
// quests as they are.
TEST_F(PeriodicQuestServiceTest, AResetWhileRunningRedrawsOnlyOnceThePeriodIsOver)
{
    // The clock at the old period's end that has or hasn't moved its next reset on yet.
    struct Case {
        const char* name;
        DateTime now;
        DateTime nextReset;
        bool redrawn;
    };
    const Case cases[] = {
        {"before the end", Utc(2024, 5, 1, 23), Utc(2024, 5, 2), false},
        {"at the end, the clock still naming it", Utc(2024, 5, 2), Utc(2024, 5, 2), false},
        {"past the end, the clock still naming it", Utc(2024, 5, 2).AddSeconds(1), Utc(2024, 5, 2), false},
        {"at the end, the clock on the next reset", Utc(2024, 5, 2), Utc(2024, 5, 3), true},
        {"past the end", Utc(2024, 5, 2, 1), Utc(2024, 5, 3), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the clock back to day one, because the previous case left it at its own time and
        // next reset.
        clock->Day(2024, 5, 1);
        auto service = PlayDayOne();
        // Held here so that the count can still be read after a redraw has taken the quest out of
        // its slot.
        auto oldQuest = Slot(*service, 1)->Quest();
        // Taken after the day's play, which requests saves of its own, so the comparison below
        // sees only what the reset causes.
        const int saves = saveable.saves;
        clock->now = c.now;
        clock->nextReset = c.nextReset;
        clock->RaiseReset();
        EXPECT_EQ(Ids(*service), c.redrawn ? (std::vector<int>{1, 6, 7, 8, 3}) : (std::vector<int>{7, 3, 8, 1, 5}));
        // Quest 7 is in both draws, so the slot is found either way and its reward state tells a
        // new quest from the old one.
        EXPECT_EQ(Slot(*service, 7)->FreeRewardState(), c.redrawn ? RewardState::Locked : RewardState::Claimed);
        EXPECT_EQ(saveable.saves > saves, c.redrawn);
        // The dropped quests stop counting.
        Race(true);
        // The duel win left quest 1 at 1 of 2. If the quest was kept, this second win makes it 2,
        // and if it was dropped its conditions are no longer active and it stays at 1.
        EXPECT_EQ(Condition(*oldQuest)->Current, c.redrawn ? 1 : 2);
    }
}

TEST_F(PeriodicQuestServiceTest, TheWeekRunsFromMondayToMonday)
{
    // Built only to reach the calculation. The bounds depend on the time passed in below, not on
    // the clock the service was given.
    WeeklySeasonQuestsService weekly(database, clock, rewards, nullptr);
    const struct {
        DateTime now;
        DateTime start;
    } cases[] = {
        {Utc(2024, 5, 5, 23), Utc(2024, 4, 29)},              // Sunday: the Monday six days before
        {Utc(2024, 5, 6), Utc(2024, 5, 6)},                   // Monday 00:00: that Monday
        {Utc(2024, 5, 6).AddTicks(-1), Utc(2024, 4, 29)},     // the last instant of Sunday
        {Utc(2024, 5, 1, 12), Utc(2024, 4, 29)},              // Wednesday
        {Utc(2024, 5, 4, 18), Utc(2024, 4, 29)},              // Saturday
        {Utc(2024, 1, 1, 5), Utc(2024, 1, 1)},                // a Monday that starts the year
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now.ToIso8601());
        DateTime start, end;
        // Both bounds are written to the last two arguments. Sunday 5 May at 23:00 gives 29 April
        // as the start and 6 May as the end, and one hour later the start itself is 6 May, so the
        // end belongs to the next week.
        weekly.CalculatePeriodBounds(c.now, start, end);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(start.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(end, c.start.AddDays(7));
    }
}

TEST_F(PeriodicQuestServiceTest, TheNewWeekIsDrawnAtTheMondayBoundaryItself)
{
    // Sunday at noon, the last day of the week that began on 29 April.
    clock->Day(2024, 5, 5);
    WeeklySeasonQuestsService weekly(database, clock, rewards, nullptr);
    EXPECT_EQ(weekly.PeriodStartUtc(), Utc(2024, 4, 29));
    EXPECT_EQ(Ids(weekly), (std::vector<int>{5, 3, 6, 4, 7}));
    // Puts quest 3 at 1 of 2. It is drawn in both weeks, so its return to 0 further down shows
    // that the quest was made anew.
    Shift(ShiftResult::Perfect, 0);
    // Building the service has asked the clock for one call at the end of the week. The weekly
    // change hangs on this moment rather than on the daily reset.
    ASSERT_EQ(clock->moments.size(), 1u);
    EXPECT_EQ(clock->moments[0].first, Utc(2024, 5, 6));

    clock->now = Utc(2024, 5, 6);
    // Copied out before it is called, because the callback asks for the next boundary and so
    // appends to the same vector. That may move the elements while the stored function is still
    // running.
    auto boundary = clock->moments[0].second;
    boundary();
    EXPECT_EQ(weekly.PeriodStartUtc(), Utc(2024, 5, 6));
    EXPECT_EQ(weekly.PeriodEndUtc(), Utc(2024, 5, 13));
    EXPECT_EQ(Ids(weekly), (std::vector<int>{5, 4, 2, 3, 6}));
    EXPECT_EQ(Current(weekly, 3), 0);
    EXPECT_EQ(clock->moments.back().first, Utc(2024, 5, 13)) << "the next boundary is asked for";
    // The daily reset that follows changes nothing more.
    Shift(ShiftResult::Perfect, 0);
    // Quest 3 was just counted to 1. A second redraw by the daily reset would put it back to 0.
    clock->RaiseReset();
    EXPECT_EQ(Current(weekly, 3), 1);
}

TEST_F(PeriodicQuestServiceTest, EveryRecordVersionReads)
{
    auto service = PlayDayOne();
    const auto live = service->GetServiceSaveData();
    service.reset();
    // The hand-written records must carry the bounds of the current day, otherwise the service
    // would ignore them as belonging to another period.
    const auto start = live.PeriodStartTicks, end = live.PeriodEndTicks;
    // The JSON of quests 1 and 7 is taken from a live save, so the versions that hold JSON are
    // tested with text the game itself writes.
    std::string json1, json7;
    for (const auto& record : live.QuestRecords) {
        if (record.QuestId == 1) json1 = record.QuestSaveData;
        if (record.QuestId == 7) json7 = record.QuestSaveData;
    }
    using Testing::SaveBytes;
    // Every record holds quest 1 before quest 7. Version 0 has no counts, so quest 1 comes back at
    // 0 instead of 1. Where reward states are not stored, the finished quest 7 gets its free
    // reward unlocked again. Version 3 puts the ad count ahead of the number of records: its first
    // 2 is the ads and its second 2 the records.
    const struct {
        const char* name;
        SaveBytes bytes;
        float current1;
        RewardState free7, bonus7;
        int usedAds;
    } cases[] = {
        // 0: the quest state only; 1: the JSON record; 2: with the reward states; 3: and the ads.
        {"v0", SaveBytes().I32(0).I64(start).I64(end).I32(2).I32(1).I32(2).I32(7).I32(3), 0, RewardState::Unlocked, RewardState::Locked, 0},
        {"v1", SaveBytes().I32(1).I64(start).I64(end).I32(2).I32(1).Str(json1).I32(7).Str(json7), 1, RewardState::Unlocked, RewardState::Locked, 0},
        {"v2", SaveBytes().I32(2).I64(start).I64(end).I32(2).I32(1).Str(json1).I32(0).I32(0).I32(7).Str(json7).I32(2).I32(1), 1,
         RewardState::Claimed, RewardState::Unlocked, 0},
        {"v3", SaveBytes().I32(3).I64(start).I64(end).I32(2).I32(2).I32(1).Str(json1).I32(0).I32(0).I32(7).Str(json7).I32(2).I32(1), 1,
         RewardState::Claimed, RewardState::Unlocked, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto save = Reread(c.bytes);
        auto restored = Daily(&save);
        // Only the record's quests come back, in the order of the day's draw.
        EXPECT_EQ(Ids(*restored), (std::vector<int>{7, 1}));
        EXPECT_EQ(Slot(*restored, 7)->Quest()->State(), QuestState::Success);
        EXPECT_EQ(Current(*restored, 1), c.current1);
        EXPECT_EQ(Slot(*restored, 1)->FreeRewardState(), RewardState::Locked);
        EXPECT_EQ(Slot(*restored, 7)->FreeRewardState(), c.free7);
        EXPECT_EQ(Slot(*restored, 7)->BonusRewardState(), c.bonus7);
        EXPECT_EQ(restored->AdRefillUsed, c.usedAds);
        // The saved ad count has to survive being loaded and written again, even though nothing
        // used an ad in between.
        EXPECT_EQ(restored->GetServiceSaveData().UsedAds, c.usedAds);
    }
}

TEST_F(PeriodicQuestServiceTest, AnUnknownSavedQuestIsDroppedAndNotWrittenAgain)
{
    const auto start = Utc(2024, 5, 1).Ticks(), end = Utc(2024, 5, 2).Ticks();
    // Two records: quest 99, which the database does not have, with its free reward unlocked, and
    // quest 3 with both rewards locked. The unknown one must not stop the one after it from
    // loading.
    const auto save = Reread(Testing::SaveBytes().I32(3).I64(start).I64(end).I32(0).I32(2).I32(99).Str("").I32(1).I32(0).I32(3).Str("").I32(0).I32(0));
    auto service = Daily(&save);
    EXPECT_EQ(Ids(*service), (std::vector<int>{3}));
    const auto written = service->GetServiceSaveData();
    ASSERT_EQ(written.QuestRecords.size(), 1u);
    EXPECT_EQ(written.QuestRecords[0].QuestId, 3);
}

TEST_F(PeriodicQuestServiceTest, ASavedQuestTheDrawNoLongerMakesIsKeptAfterTheDrawnOnes)
{
    // Day one draws 7, 3, 8, 1 and 5; the record of that day holds 6 (known, not drawn) and 3.
    const auto start = Utc(2024, 5, 1).Ticks(), end = Utc(2024, 5, 2).Ticks();
    // The record lists 6 before 3, but the slots come out as 3 and then 6: quests of the draw go
    // first, in draw order, and the others follow.
    const auto save = Reread(Testing::SaveBytes().I32(3).I64(start).I64(end).I32(0).I32(2).I32(6).Str("").I32(1).I32(0).I32(3).Str("").I32(0).I32(0));
    auto service = Daily(&save);
    ASSERT_EQ(Ids(*service), (std::vector<int>{3, 6}));
    // The stored reward state stays with the quest although it is not in today's draw.
    EXPECT_EQ(Slot(*service, 6)->FreeRewardState(), RewardState::Unlocked);
    EXPECT_EQ(service->GetServiceSaveData().QuestRecords.size(), 2u);
}

TEST_F(PeriodicQuestServiceTest, SlotsFollowTheDatabaseAndTheRewardTable)
{
    // Two reward definitions against three quests, so the third slot has no definition to point
    // at. With three quests in the database there are three slots, not five.
    rewards->Slots.resize(2);
    database = Quests({{1, R"({"Kind": "WinRace", "Required": 1})"}, {2, R"({"Kind": "PerfectLaunch", "Required": 1})"},
                       {3, R"({"Kind": "PerfectShift", "Required": 1})"}});
    auto three = Daily();
    ASSERT_EQ(three->Slots().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(three->Slots()[i]->SlotIndex(), i);
    // The slot points at the element inside the shared table. Resizing that vector while a service
    // is alive would leave its slots with dangling pointers, which is why it is resized before the
    // service is built.
    EXPECT_EQ(three->Slots()[1]->Reward(), &rewards->Slots[1]);
    EXPECT_EQ(three->Slots()[2]->Reward(), nullptr) << "no definition at that position";
    EXPECT_TRUE(three->Slots()[0]->IsDaily());
    EXPECT_EQ(three->Slots()[0]->EndDateTimeUtc(), Utc(2024, 5, 2));
    three.reset();

    database = Quests({});
    auto none = Daily();
    EXPECT_TRUE(none->Slots().empty());
    EXPECT_FALSE(none->AnyClaim());
}

TEST_F(PeriodicQuestServiceTest, ClaimsUnlockTheBonusAndAnyClaimFollowsTheFreeRewards)
{
    auto service = Daily();
    int anyChanges = 0;
    service->OnAnyClaimChanged.Subscribe([&] { ++anyChanges; });
    auto* slot = Slot(*service, 7);
    int slotChanges = 0;
    slot->OnRewardStateChanged.Subscribe([&] { ++slotChanges; });

    Race(true, Section(RaceSectionType::Duel));
    EXPECT_EQ(slot->FreeRewardState(), RewardState::Unlocked);
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Locked);
    EXPECT_TRUE(service->AnyClaim());
    // The event reports a change of the overall answer: once as it turns true here and once more
    // when the claim turns it false.
    EXPECT_EQ(anyChanges, 1);
    EXPECT_EQ(slotChanges, 0) << "the quest hook applies the rules silently";

    slot->SetFreeRewardState(RewardState::Claimed);
    EXPECT_EQ(slot->BonusRewardState(), RewardState::Unlocked);
    // The claim changed the free and the bonus state together, yet the slot raised its event just
    // once.
    EXPECT_EQ(slotChanges, 1);
    EXPECT_FALSE(service->AnyClaim()) << "an unlocked bonus is no claim";
    EXPECT_EQ(anyChanges, 2);
    slot->SetFreeRewardState(RewardState::Claimed);
    EXPECT_EQ(slotChanges, 1) << "no change, no event";
}

TEST_F(PeriodicQuestServiceTest, AReplacedServiceStopsCountingAndItsSuccessorCounts)
{
    auto& locator = AppServiceLocator::Instance();
    // The task finds the clock and the database through the locator, so both are registered before
    // it runs, the database under its own key.
    locator.Register<Korrin::Core::ITimeService>(clock, ServiceLocatorScope::Application);
    locator.Register<Korrin::RPG::Quests::QuestsGameDatabase>(database, ServiceLocatorScope::Application, "DailySeasonQuests");
    // Each run makes a new task object and returns the service that is registered after it.
    auto run = [] {
        auto* object = Engine::GameObject::Create("Task");
        object->AddComponent<InitializeDailySeasonQuestsService>()->Activate();
        return AppServiceLocator::Instance().Get<DailySeasonQuestsService>(ServiceLocatorScope::Application);
    };
    auto first = run();
    ASSERT_TRUE(first);
    ASSERT_EQ(Ids(*first), (std::vector<int>{7, 3, 8, 1, 5}));
    // Keeps the first service's quest alive past its owner, so that a handler still subscribed
    // would show up as a count of 1 below.
    auto firstQuest = Slot(*first, 1)->Quest();
    auto second = run();
    ASSERT_NE(first, second);
    // The same object is also registered as the general quest service under a key, and both
    // entries must move to the successor.
    EXPECT_EQ(locator.Get<Korrin::RPG::Quests::QuestService>(ServiceLocatorScope::Application, "DailySeasonQuests"), second);
    EXPECT_TRUE(first->Slots().empty()) << "disposed";
    first.reset(); // the old one gone for good: a dangling handler would be caught here
    Race(true);
    EXPECT_EQ(Condition(*firstQuest)->Current, 0);
    EXPECT_EQ(Current(*second, 1), 1);
}

TEST_F(PeriodicQuestServiceTest, EveryCountRequestsASave)
{
    auto service = Daily();
    const int saves = saveable.saves;
    // A partial count changes no quest state and no reward, so the one extra save can only come
    // from the count itself.
    Shift(ShiftResult::Perfect, 0); // quest 3: 1 of 2, no state change
    EXPECT_EQ(Current(*service, 3), 1);
    EXPECT_EQ(saveable.saves, saves + 1);
}

TEST_F(PeriodicQuestServiceTest, BoostersAreSoldForCurrencyOrForAnAdvertisementThreeTimesADay)
{
    auto service = Daily();
    const auto booster = items->GetItemByEntityID(6);
    EXPECT_EQ(service->GetRefillCurrency(350).Amount, 2500.0f);
    EXPECT_EQ(service->GetRefillCurrency(350).ItemEntity, gems);
    // One gem short of the price of 2500, then exactly at it: the price itself is enough.
    Give(gems, 2499);
    EXPECT_FALSE(service->CanBuyCurrencyRefill(350));
    Give(gems, 1);
    EXPECT_TRUE(service->CanBuyCurrencyRefill(350));

    // The second argument charges the currency and the third uses up an ad. Gems are taken at
    // once, while the boosters are handed over when the window is confirmed.
    service->AddSeasonBoosters(350, true, false);
    EXPECT_EQ(Held(gems), 0);
    EXPECT_TRUE(IsOpen(rewardsWindow));
    EXPECT_EQ(Held(booster), 0) << "given on confirm";
    const int saves = saveable.saves;
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(booster), 350);
    EXPECT_FALSE(IsOpen(rewardsWindow));
    EXPECT_GT(saveable.saves, saves);

    for (int ad = 0; ad < 3; ++ad) {
        EXPECT_TRUE(service->CanUseAdRefill());
        service->AddSeasonBoosters(0, false, true); // nothing to give: no window
        EXPECT_FALSE(IsOpen(rewardsWindow));
    }
    EXPECT_EQ(service->GetUsedAdRefillCount(), 3);
    EXPECT_FALSE(service->CanUseAdRefill());
    EXPECT_EQ(service->AdRefillUsed, 0) << "the saved count is not the live one";

    // The daily login's next day sets the counter back.
    auto track = std::make_shared<DragRacing::RewardSystems::RewardSystemData>();
    for (const auto& attribute : rpg->Attributes)
        if (attribute->ID() == Korrin::RPG::Generated::AttributeID::Day) track->PointAttributeEntity = attribute;
    // Building the login is enough to bring the ad refills back; no method is called on it.
    DragRacing::RewardSystems::DailyLogin login(track, nullptr, actor, clock);
    EXPECT_TRUE(service->CanUseAdRefill());
}

} // namespace

TEST_F(PeriodicQuestServiceTest, OneBoosterPurchaseAtATimeAndItsBoostersWaitInEverySave)
{
    auto service = Daily();
    const auto booster = items->GetItemByEntityID(6);
    Give(gems, 5000);
    // Takes 2500 of the 5000 gems and leaves the 350 boosters pending until the window is
    // confirmed.
    ASSERT_TRUE(service->AddSeasonBoosters(350, true, false));
    EXPECT_EQ(Held(gems), 2500);
    ASSERT_EQ(service->GetPendingBoosters().size(), 1u);
    EXPECT_EQ(service->GetPendingBoosters().front().Amount, 350.0f);

    // A second purchase while the first one's window is open is refused before anything is taken.
    EXPECT_FALSE(service->AddSeasonBoosters(100, true, true));
    EXPECT_EQ(Held(gems), 2500);
    EXPECT_EQ(service->GetUsedAdRefillCount(), 0);
    EXPECT_EQ(service->GetPendingBoosters().front().Amount, 350.0f);

    Confirm(rewardsWindow);
    EXPECT_FALSE(IsOpen(rewardsWindow)) << "the first window's confirm closes it";
    EXPECT_EQ(Held(booster), 350);
    EXPECT_TRUE(service->GetPendingBoosters().empty());
}
