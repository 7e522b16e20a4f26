/*
 * Tests the conditions that count towards season quests, mostly one handler at a time without a
 * quest around it. A handler is built with a required amount, may load a saved count, and is then
 * activated; from that point it listens to race, shift or sponsor events and raises its count.
 * Success comes once the count reaches the required amount, either on an event or when the handler
 * is re-evaluated after activation. The condition over all daily quests is different in that it
 * watches a registered daily service. The text and JSON forms of the conditions are covered as
 * well.
 */
#include <gtest/gtest.h>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/Quests/QuestSaveDataJson.h"
#include "game/Quests/AllDailySeasonQuestsCompletedQuestCondition.h"
#include "game/Quests/ClaimSponsorPayoutQuestCondition.h"
#include "game/Quests/ShiftQuestConditions.h"
#include "game/Quests/WinRaceQuestCondition.h"
#include "game/Services/SponsorPayoutsService.h"
#include "tests/game/Quests/SeasonQuestWorld.h"

namespace {

using namespace DragRacing::Quests;
using DragRacing::Races::RaceSectionType;
using DragRacing::Simulation::ShiftResult;
using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;
using Korrin::RPG::Quests::QuestConditionState;
using Korrin::RPG::Quests::QuestSaveDataJson;

// Leaves the sponsor service unregistered by default, so that a test can choose whether it exists
// when a handler is activated.
class SeasonQuestConditionsTest : public Testing::SeasonQuestWorld {
protected:
    // Runs the two start-up steps in order: subscribing first, then checking whether the count
    // already meets the requirement. The second step is what lets a restored count succeed without
    // a new event.
    template <class Handler>
    static std::unique_ptr<Handler> Active(std::unique_ptr<Handler> handler)
    {
        handler->Activate();
        handler->ReevaluateAfterActivation();
        return handler;
    }
    // Has to be called before activating a handler that should count claims, since the service is
    // looked up at that moment and not later.
    void RegisterSponsor()
    {
        sponsor = std::make_shared<DragRacing::Services::SponsorPayoutsService>(actor, garage, coins, consumable);
        AppServiceLocator::Instance().Register(sponsor, ServiceLocatorScope::Application);
    }
    std::shared_ptr<DragRacing::Services::SponsorPayoutsService> sponsor;
};

TEST_F(SeasonQuestConditionsTest, WinRaceCountsWonRacesOfItsSection)
{
    const auto none = RaceSectionType::None, campaign = RaceSectionType::Campaign, duel = RaceSectionType::Duel;
    // A wanted section of None takes a win anywhere, with or without a collection. A specific
    // section needs a collection of that same section, so a campaign condition ignores a win that
    // has no collection. Lost races add nothing.
    const struct {
        RaceSectionType wanted;
        bool collection;
        RaceSectionType section;
        bool won;
        float counted;
    } cases[] = {
        {none, false, none, true, 1},       {none, true, campaign, true, 1}, {campaign, true, campaign, true, 1},
        {duel, true, campaign, true, 0},    {campaign, false, none, true, 0}, {campaign, true, campaign, false, 0},
        {none, true, campaign, false, 0},   {RaceSectionType::Online, true, RaceSectionType::Online, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.wanted)) + " " + std::to_string(c.collection) + " " +
                     std::to_string(static_cast<int>(c.section)) + " " + std::to_string(c.won));
        // Five are required and one race is run, so no case reaches success and the count alone is
        // compared. The handler is destroyed after each case and cannot hear the next race.
        auto handler = Active(std::make_unique<WinRaceQuestConditionHandler>(c.wanted, 5));
        Race(c.won, c.collection ? Section(c.section) : nullptr);
        EXPECT_EQ(handler->Current, c.counted);
    }
}

TEST_F(SeasonQuestConditionsTest, PerfectLaunchesAndPerfectShiftsAreToldApartByTheGear)
{
    // A perfect result out of gear 0 is a launch, and one out of gear 1 or higher is a shift. No
    // row adds to both counts, and good, late or early results add to neither.
    const struct {
        ShiftResult result;
        int fromGear;
        float launches, shifts;
    } cases[] = {
        {ShiftResult::Perfect, 0, 1, 0}, {ShiftResult::Perfect, 2, 0, 1}, {ShiftResult::Perfect, 1, 0, 1},
        {ShiftResult::Good, 0, 0, 0},    {ShiftResult::Good, 2, 0, 0},    {ShiftResult::Late, 3, 0, 0},
        {ShiftResult::Early, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.result)) + " from gear " + std::to_string(c.fromGear));
        // Both handlers listen to the same event at the same time, so each case also shows that
        // the other kind stays still.
        auto launch = Active(std::make_unique<PerfectLaunchQuestConditionHandler>(5.0f));
        auto shift = Active(std::make_unique<PerfectShiftQuestConditionHandler>(5.0f));
        Shift(c.result, c.fromGear);
        EXPECT_EQ(launch->Current, c.launches);
        EXPECT_EQ(shift->Current, c.shifts);
    }
}

TEST_F(SeasonQuestConditionsTest, SponsorClaimsCountOnlyWithAServiceAtActivation)
{
    // Activated before the service exists, so it stays at 0 even though the service appears right
    // after and raises a claim.
    auto without = Active(std::make_unique<ClaimSponsorPayoutQuestConditionHandler>(1.0f));
    RegisterSponsor();
    sponsor->OnClaimed.Raise();
    EXPECT_EQ(without->Current, 0);
    EXPECT_EQ(without->State(), QuestConditionState::InProgress) << "a missing service never fails the quest";

    // A handler activated after the registration does hear the claim and, with one required,
    // succeeds at once.
    auto with = Active(std::make_unique<ClaimSponsorPayoutQuestConditionHandler>(1.0f));
    sponsor->OnClaimed.Raise();
    EXPECT_EQ(with->Current, 1);
    EXPECT_EQ(with->State(), QuestConditionState::Success);
}

TEST_F(SeasonQuestConditionsTest, ACountingHandlerCountsOnlyWhileActiveAndSucceedsOnce)
{
    // Built directly and not through Active, because the first race has to happen before
    // activation.
    WinRaceQuestConditionHandler handler(RaceSectionType::None, 2);
    int successes = 0;
    handler.OnStateChanged.Subscribe([&](auto*, QuestConditionState state) { successes += state == QuestConditionState::Success; });
    Race(true);
    EXPECT_EQ(handler.Current, 0) << "not yet active";
    handler.Activate();
    for (int i = 0; i < 3; ++i) Race(true);
    EXPECT_EQ(handler.Current, 3) << "it goes on counting after its success";
    // The second win reaches the requirement of 2 and raises the success. The third adds to the
    // count but does not announce it again.
    EXPECT_EQ(successes, 1);
    // 3 of 2 gives 1.5: progress is the plain ratio and is not capped at 1, so a caller that draws
    // a bar has to allow for values above it.
    EXPECT_EQ(handler.GetProgress(), 1.5f);
    handler.Deactivate();
    Race(true);
    EXPECT_EQ(handler.Current, 3);
}

TEST_F(SeasonQuestConditionsTest, ARestoredCountSucceedsOnReevaluationAndAnotherKindsRecordIsIgnored)
{
    PerfectShiftQuestConditionSaveData shifts;
    // The saved state is still in progress although its count of 3 already meets the requirement
    // used below. Re-evaluation has to notice this, as no further event arrives.
    shifts.State = QuestConditionState::InProgress;
    shifts.Current = 3;
    // Holds the same state and count as the other record, so only its type can be the reason for
    // being ignored.
    WinRaceQuestConditionSaveData wins;
    wins.State = QuestConditionState::InProgress;
    wins.Current = 3;

    PerfectShiftQuestConditionHandler restored(3.0f);
    // Loaded before activation, so that the check afterwards works on the restored count and not
    // on 0.
    restored.LoadFromSaveData(shifts);
    EXPECT_EQ(restored.Current, 3);
    restored.Activate();
    restored.ReevaluateAfterActivation();
    EXPECT_EQ(restored.State(), QuestConditionState::Success);

    PerfectShiftQuestConditionHandler other(3.0f);
    other.LoadFromSaveData(wins);
    EXPECT_EQ(other.Current, 0);
    other.Activate();
    other.ReevaluateAfterActivation();
    EXPECT_EQ(other.State(), QuestConditionState::InProgress);
}

TEST_F(SeasonQuestConditionsTest, WithNothingRequiredTheProgressIsFullAndTheConditionSucceeds)
{
    // Zero required would make the ratio 0 divided by 0, so the progress is defined as full in
    // this case.
    auto launch = Active(std::make_unique<PerfectLaunchQuestConditionHandler>(0.0f));
    EXPECT_EQ(launch->GetProgress(), 1.0f);
    EXPECT_EQ(launch->State(), QuestConditionState::Success);
    AllDailySeasonQuestsCompletedQuestConditionHandler daily(0.0f);
    // Activation alone is enough here: the success is already set without the re-evaluation step.
    daily.Activate();
    EXPECT_EQ(daily.State(), QuestConditionState::Success) << "no daily service needed";
}

TEST_F(SeasonQuestConditionsTest, TextsAndFormatVariables)
{
    // Event and the unnamed value 9 fall back to the text for any race, and Online is shown as
    // Ladder.
    const struct {
        RaceSectionType type;
        const char* text;
    } wins[] = {{RaceSectionType::None, "Win any race 1/3"},        {RaceSectionType::Duel, "Win Duel race 1/3"},
                {RaceSectionType::Tournament, "Win Tournament race 1/3"}, {RaceSectionType::Campaign, "Win Campaign race 1/3"},
                {RaceSectionType::Event, "Win any race 1/3"},       {RaceSectionType::Online, "Win Ladder race 1/3"},
                {static_cast<RaceSectionType>(9), "Win any race 1/3"}};
    for (const auto& c : wins) {
        // Numbers are cut to whole ones, not rounded: 1.7 of 3.9 reads as 1/3.
        WinRaceQuestConditionHandler handler(c.type, 3.9f);
        handler.Current = 1.7f;
        EXPECT_EQ(handler.ToString(), c.text);
    }
    PerfectLaunchQuestConditionHandler launch(4);
    PerfectShiftQuestConditionHandler shift(4);
    ClaimSponsorPayoutQuestConditionHandler sponsorClaims(4);
    AllDailySeasonQuestsCompletedQuestConditionHandler allDaily(4);
    EXPECT_EQ(launch.ToString(), "Perform perfect launches 0/4");
    EXPECT_EQ(shift.ToString(), "Perform perfect shifts 0/4");
    EXPECT_EQ(sponsorClaims.ToString(), "Claim sponsor payout 0/4");
    EXPECT_EQ(allDaily.ToString(), "Complete all daily season quests 0/4");
    launch.Current = 2.6f;
    // The variables are cut in the same way as the text, so 2.6 becomes 2.
    const auto variables = launch.GetFormatVariables();
    EXPECT_EQ(variables.at("current"), "2");
    EXPECT_EQ(variables.at("required"), "4");
}

TEST_F(SeasonQuestConditionsTest, EveryKindsRecordGoesThroughTheQuestJsonWithItsTypeName)
{
    AllDailySeasonQuestsCompletedQuestConditionSaveData allDaily;
    allDaily.Current = 2;
    allDaily.LastCountedDailyPeriodStartTicks = 638500000000000000;
    auto objective = std::make_shared<Korrin::RPG::Quests::QuestObjectiveAggregatedConditionsSaveData>();
    // A generic lambda, since the record types differ and merely share the two fields set here. It
    // returns the pointer so each record can be filled and stored in one line.
    auto counted = [](auto record) {
        record->State = QuestConditionState::InProgress;
        record->Current = 2;
        return record;
    };
    objective->ConditionsSaveData[0] = counted(std::make_shared<WinRaceQuestConditionSaveData>());
    objective->ConditionsSaveData[1] = counted(std::make_shared<PerfectLaunchQuestConditionSaveData>());
    objective->ConditionsSaveData[2] = counted(std::make_shared<PerfectShiftQuestConditionSaveData>());
    objective->ConditionsSaveData[3] = counted(std::make_shared<ClaimSponsorPayoutQuestConditionSaveData>());
    objective->ConditionsSaveData[4] = std::make_shared<AllDailySeasonQuestsCompletedQuestConditionSaveData>(allDaily);
    Korrin::RPG::Quests::QuestSaveData quest;
    quest.ObjectivesSaveData[0] = objective;

    const auto text = QuestSaveDataJson::Write(quest);
    // The type name with its namespace and assembly is part of the save format. Renaming one would
    // make records already written unreadable under the new name.
    for (const char* name : {"WinRace", "PerfectLaunch", "PerfectShift", "ClaimSponsorPayout", "AllDailySeasonQuestsCompleted"})
        EXPECT_NE(text.find(std::string("\"$type\":\"DragRacing.Quests.") + name + "QuestConditionSaveData, GameScripts\""), std::string::npos)
            << name << " in " << text;
    // The cast is to a reference, so an objective read back as another type throws and fails the
    // test instead of giving a null pointer.
    const auto back = QuestSaveDataJson::Read(text);
    const auto& conditions =
        dynamic_cast<const Korrin::RPG::Quests::QuestObjectiveAggregatedConditionsSaveData&>(*back.ObjectivesSaveData.at(0)).ConditionsSaveData;
    ASSERT_EQ(conditions.size(), 5u);
    PerfectShiftQuestConditionHandler shift(5);
    // Loading through a handler also checks the type: a record of another kind would be ignored
    // and leave the count at 0.
    shift.LoadFromSaveData(*conditions.at(2));
    EXPECT_EQ(shift.Current, 2);
    EXPECT_EQ(shift.State(), QuestConditionState::InProgress);
    AllDailySeasonQuestsCompletedQuestConditionHandler daily(5);
    daily.LoadFromSaveData(*conditions.at(4));
    EXPECT_EQ(daily.Current, 2);
    EXPECT_EQ(daily.LastCountedDailyPeriodStartTicks, 638500000000000000);
}

TEST_F(SeasonQuestConditionsTest, AllDailyCountsEachDayOnWhichEveryDailyQuestSucceededOnce)
{
    // Two quests are enough to make a day complete with one win and one perfect launch. The
    // database is replaced before the service is built, because that is when the quests are drawn.
    database = Quests({{1, R"({"Kind": "WinRace", "Required": 1})"}, {2, R"({"Kind": "PerfectLaunch", "Required": 1})"}});
    std::shared_ptr<DailySeasonQuestsService> daily = Daily();
    // Registered before the handler is activated, so the handler can find the service it watches.
    AppServiceLocator::Instance().Register(daily, ServiceLocatorScope::Application);
    auto handler = Active(std::make_unique<AllDailySeasonQuestsCompletedQuestConditionHandler>(3.0f));

    Race(true);
    EXPECT_EQ(handler->Current, 0) << "one daily quest still open";
    Shift(ShiftResult::Perfect, 0);
    EXPECT_EQ(handler->Current, 1);
    // The handler remembers the start of the day it last counted. That is what keeps the repeated
    // success below from counting the same day twice.
    EXPECT_EQ(handler->LastCountedDailyPeriodStartTicks, daily->PeriodStartUtc().Ticks());
    // More changes the same day add nothing.
    Slot(*daily, 1)->Quest()->SetState(Korrin::RPG::Quests::QuestState::InProgress);
    Slot(*daily, 1)->Quest()->SetState(Korrin::RPG::Quests::QuestState::Success);
    handler->GetProgress();
    EXPECT_EQ(handler->Current, 1);

    // A day with one quest left unfinished adds nothing; the next full day adds one.
    for (const bool finish : {false, true}) {
        // Reads the old reset time before the next line advances it. The first pass gives 2 May
        // 01:00 with the next reset on 3 May, the second gives 3 May 01:00 with the next on 4 May.
        clock->now = clock->nextReset.AddHours(1);
        clock->nextReset = clock->nextReset.AddDays(1);
        // The clock has already moved past the old period, so the daily service redraws and both
        // quests start again at 0.
        clock->RaiseReset();
        Race(true);
        if (finish) Shift(ShiftResult::Perfect, 0);
        // Only the win happens on 2 May, which leaves the count at 1. On 3 May both quests are
        // finished and it becomes 2.
        EXPECT_EQ(handler->Current, finish ? 2 : 1);
    }
    EXPECT_EQ(handler->State(), QuestConditionState::InProgress);
    // The third full day reaches the threshold.
    clock->now = clock->nextReset.AddHours(1);
    clock->nextReset = clock->nextReset.AddDays(1);
    clock->RaiseReset();
    Race(true);
    Shift(ShiftResult::Perfect, 0);
    EXPECT_EQ(handler->Current, 3);
    EXPECT_EQ(handler->State(), QuestConditionState::Success);
    EXPECT_EQ(handler->GetProgress(), 1.0f);
    handler->Deactivate();
}

TEST_F(SeasonQuestConditionsTest, AllDailyRestoredAtItsThresholdSucceedsWithoutADailyService)
{
    AllDailySeasonQuestsCompletedQuestConditionSaveData record;
    record.State = QuestConditionState::InProgress;
    record.Current = 3;
    // The same saved count of 3 is tried against a requirement it meets and one it misses by one,
    // so the outcome depends on the threshold alone.
    for (const float required : {3.0f, 4.0f}) {
        AllDailySeasonQuestsCompletedQuestConditionHandler handler(required);
        handler.LoadFromSaveData(record);
        handler.Activate();
        handler.ReevaluateAfterActivation();
        EXPECT_EQ(handler.State(), required <= 3 ? QuestConditionState::Success : QuestConditionState::InProgress) << required;
        EXPECT_EQ(handler.Current, 3) << "nothing counted without the service";
        handler.Deactivate();
    }
}

} // namespace
