/*
 * Exercises quests from single conditions up to the quest service, using conditions, records and
 * rewards that a test controls by hand. CountDefinition builds CountHandler, whose Win and Lose
 * push an outcome up through the aggregated objective into the quest, and in the service tests on
 * into tags and other quests. CountHandler saves its state and counter in a CountSaveData, which
 * the fixture registers with the JSON code before a test can write or read one. The service tests
 * fill the shared database first, then call InitializeCache, and then build a QuestService on it.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/RPG/Quests/QuestObjectiveAggregatedConditionsHandler.h"
#include "framework/RPG/Quests/QuestSaveDataJson.h"
#include "framework/RPG/Quests/QuestService.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Korrin::RPG;
using namespace Korrin::RPG::Quests;

// A condition the test drives by hand; it saves a counter of its own.
class CountSaveData final : public QuestConditionSaveData {
public:
    // The key the fixture registers the record under; the written JSON shows it as "$type" with ",
    // GameScripts" appended.
    static constexpr const char* TypeFullName = "Tests.CountQuestConditionSaveData";
    const char* TypeName() const override { return TypeFullName; }
    float Current = 0;
};

class CountHandler final : public QuestConditionHandler {
public:
    // A count of 2 is full progress, so Current = 1 reports 0.5. Win and Lose do not touch
    // Current, so a condition can be finished while its own progress still reads 0.
    float GetProgress() override { return Current / 2.0f; }
    QuestFormatVariables GetFormatVariables() override { return {{"current", std::to_string(int(Current))}}; }
    void Win() { Success(); }
    void Lose() { Fail(); }
    std::shared_ptr<QuestConditionSaveData> GetSaveData() override
    {
        // The record has to be a CountSaveData, not the base type, because the registered JSON
        // writer casts to it without a check.
        auto record = std::make_shared<CountSaveData>();
        record->State = State();
        record->Current = Current;
        return record;
    }
    void LoadFromSaveData(const QuestConditionSaveData& record) override
    {
        // The base call restores the state; this class adds just its own counter, so leaving the
        // call out would bring back Current without the outcome.
        QuestConditionHandler::LoadFromSaveData(record);
        // A record of another type leaves Current as it was.
        if (auto* count = dynamic_cast<const CountSaveData*>(&record)) Current = count->Current;
    }
    float Current = 0;
};

class CountDefinition final : public QuestConditionDefinition {
public:
    std::unique_ptr<QuestConditionHandler> CreateQuestConditionHandler() const override { return std::make_unique<CountHandler>(); }
};

// Reaches into a quest for the handler at the given objective and condition index. It expects an
// aggregated objective built from CountDefinition, as AddQuest makes them, since the last cast is
// unchecked. An index outside either list throws through at(). The quest keeps ownership of the
// handler returned.
CountHandler* Condition(const Quest& quest, std::size_t objective, std::size_t condition)
{
    auto* handler = dynamic_cast<QuestObjectiveAggregatedConditionsHandler*>(quest.ObjectiveHandlers().at(objective).get());
    return static_cast<CountHandler*>(handler->Conditions().at(condition).get());
}

std::shared_ptr<RPGTagEntity> MakeTag(int id)
{
    auto tag = std::make_shared<RPGTagEntity>();
    tag->_id = id;
    tag->Name = "Tag" + std::to_string(id);
    return tag;
}

// The entity in the database holds this one object, so Paid adds up claims across the quests and
// services made from that entity.
class CountingReward final : public QuestReward {
public:
    void OnClaimReward() override { ++Paid; }
    int Paid = 0;
};

class QuestsTest : public Testing::EngineFixture {
protected:
    QuestsTest()
    {
        // Three functions describe the record type: one makes an empty record, one writes its
        // extra field, one reads it back. State is not handled here although it appears in the
        // written text, so the shared JSON code takes care of it.
        QuestSaveDataJson::RegisterCondition(CountSaveData::TypeFullName,
                                             {[] { return std::make_shared<CountSaveData>(); },
                                              [](const QuestConditionSaveData& r, QuestSaveDataJson::Json& j) {
                                                  j["Current"] = static_cast<const CountSaveData&>(r).Current;
                                              },
                                              [](const QuestSaveDataJson::Json& j, QuestConditionSaveData& r) {
                                                  // A record without "Current" reads as 0 instead of
                                                  // failing.
                                                  static_cast<CountSaveData&>(r).Current = j.value("Current", 0.0f);
                                              }});
    }

    // One aggregated objective per entry, each with that many conditions.
    std::shared_ptr<QuestEntity> AddQuest(std::vector<int> conditions, QuestObjectiveAggregationFunction function = QuestObjectiveAggregationFunction::All)
    {
        // The entity is filled after it has joined the database, so a test that uses the service
        // calls InitializeCache once its quests are complete. AddQuest({2}) gives one objective
        // with two conditions; AddQuest({1, 1, 1, 1}) gives four objectives with one condition
        // each.
        auto quest = _database->AddQuest();
        for (int count : conditions) {
            auto objective = std::make_shared<QuestObjectiveAggregatedConditionsDefinition>();
            objective->AggregationFunction = function;
            for (int i = 0; i < count; ++i) objective->Conditions.push_back(std::make_shared<CountDefinition>());
            quest->Objectives->push_back(objective);
        }
        return quest;
    }

    std::shared_ptr<QuestsGameDatabase> _database = std::make_shared<QuestsGameDatabase>();
};

// Plays outcomes into a quest with one objective of two conditions, so the quest's state follows
// directly from how that objective combines them.
TEST_F(QuestsTest, AllAndAnyObjectives)
{
    struct Case {
        QuestObjectiveAggregationFunction function;
        // May hold fewer than two entries; the remaining condition then stays undecided. All with
        // {true} is therefore still in progress, while Any with {true} has already succeeded.
        std::vector<bool> outcomes; // true: the condition succeeds, false: it fails
        QuestState expected;
    } cases[] = {
        {QuestObjectiveAggregationFunction::All, {true}, QuestState::InProgress},
        {QuestObjectiveAggregationFunction::All, {true, true}, QuestState::Success},
        {QuestObjectiveAggregationFunction::All, {false}, QuestState::Failed},
        {QuestObjectiveAggregationFunction::Any, {true}, QuestState::Success},
        {QuestObjectiveAggregationFunction::Any, {false}, QuestState::InProgress},
        {QuestObjectiveAggregationFunction::Any, {false, false}, QuestState::Failed},
    };
    for (const Case& c : cases) {
        // A new quest for each row, because a row may leave its quest finished.
        Quest quest(AddQuest({2}, c.function));
        quest.Activate();
        // In these rows no outcome before the last one settles the quest, so the loop does not
        // drive a condition of a quest that has already ended.
        for (std::size_t i = 0; i < c.outcomes.size(); ++i) c.outcomes[i] ? Condition(quest, 0, i)->Win() : Condition(quest, 0, i)->Lose();
        EXPECT_EQ(quest.State(), c.expected) << static_cast<int>(c.function) << " " << c.outcomes.size();
    }
    // With no conditions there is nothing to average: All counts as complete and Any as not begun,
    // even before activation.
    QuestObjectiveAggregatedConditionsHandler all({}, QuestObjectiveAggregationFunction::All);
    QuestObjectiveAggregatedConditionsHandler any({}, QuestObjectiveAggregationFunction::Any);
    EXPECT_EQ(all.GetProgress(), 1);
    EXPECT_EQ(any.GetProgress(), 0);
}

TEST_F(QuestsTest, AnObjectiveWhoseConditionsWereRestoredSatisfiedSucceedsOnReevaluation)
{
    using F = QuestObjectiveAggregationFunction;
    struct Case {
        F function;
        std::vector<bool> restored; // true: the condition was saved as succeeded
        QuestObjectiveState expected;
    } cases[] = {
        {F::All, {true, true}, QuestObjectiveState::Success},
        {F::All, {true, false}, QuestObjectiveState::InProgress},
        {F::Any, {false, true}, QuestObjectiveState::Success},
        {F::Any, {false, false}, QuestObjectiveState::InProgress},
    };
    const std::vector<std::shared_ptr<QuestConditionDefinition>> two = {std::make_shared<CountDefinition>(), std::make_shared<CountDefinition>()};
    for (const Case& c : cases) {
        QuestObjectiveAggregatedConditionsHandler objective(two, c.function);
        for (std::size_t i = 0; i < c.restored.size(); ++i) {
            // Current stays 0 in the record, so a restored success rests on the saved state and
            // not on the counter.
            CountSaveData record;
            record.State = c.restored[i] ? QuestConditionState::Success : QuestConditionState::InProgress;
            objective.Conditions().at(i)->LoadFromSaveData(record);
        }
        objective.Activate();
        // The states came from records, not from Win, so no condition reports success here. This
        // call is what lets the objective look at the states it already holds; a restored
        // objective could otherwise wait for an event that has already happened.
        objective.ReevaluateAfterActivation();
        EXPECT_EQ(objective.State(), c.expected) << static_cast<int>(c.function) << " " << c.restored[0] << c.restored[1];
    }
    // Nothing to wait for: all of no conditions hold at once, any of none never does.
    QuestObjectiveAggregatedConditionsHandler all({}, F::All), any({}, F::Any);
    for (auto* objective : {&all, &any}) {
        objective->Activate();
        objective->ReevaluateAfterActivation();
    }
    EXPECT_EQ(all.State(), QuestObjectiveState::Success);
    EXPECT_EQ(any.State(), QuestObjectiveState::InProgress);
}

TEST_F(QuestsTest, ObjectivesRunInOrderAndProgressCounts)
{
    Quest quest(AddQuest({1, 1, 1, 1}));
    std::vector<QuestState> changes;
    // Subscribed before Activate, so a change raised by the activation itself would be recorded
    // too.
    quest.OnStateChanged.Subscribe([&](Quest*, QuestState, QuestState now) { changes.push_back(now); });
    quest.Activate();
    EXPECT_EQ(Condition(quest, 1, 0)->State(), QuestConditionState::Inactive); // not started yet
    Condition(quest, 0, 0)->Win();
    Condition(quest, 1, 0)->Win();
    // Two of four objectives are done, 2 / 4 = 0.5. The counters are all still 0, so a finished
    // objective counts as whole whatever its condition's own progress says.
    EXPECT_FLOAT_EQ(quest.Progress(), 0.5f);
    EXPECT_EQ(Condition(quest, 2, 0)->State(), QuestConditionState::InProgress);
    // Neither activation nor finishing an objective in the middle raises a quest change; the last
    // objective does.
    EXPECT_TRUE(changes.empty());
    Condition(quest, 2, 0)->Win();
    Condition(quest, 3, 0)->Win();
    EXPECT_EQ(changes, (std::vector<QuestState>{QuestState::Success}));
    quest.Complete(true); // already there: nothing raised
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(QuestsTest, SaveRecordRoundTripsWithTypeNames)
{
    Quest quest(AddQuest({2}));
    quest.Activate();
    // Set by hand before saving so that the record carries a counter other than the default.
    Condition(quest, 0, 0)->Current = 1;
    Condition(quest, 0, 0)->Win();
    const std::string text = QuestSaveDataJson::Write(quest.GetSaveData());
    // Pins the exact text, key order included, since stored records depend on it. The same number
    // differs by level: "State":2 is InProgress for the quest but Success for condition 0, whereas
    // 1 is InProgress for the objective and for condition 1.
    EXPECT_EQ(text, "{\"State\":2,\"ObjectivesSaveData\":{\"0\":{\"$type\":\"Korrin.RPG.Quests.QuestObjectiveAggregatedConditionsSaveData, "
                    "GameScripts\",\"State\":1,\"ConditionsSaveData\":{\"0\":{\"$type\":\"Tests.CountQuestConditionSaveData, GameScripts\","
                    "\"State\":2,\"Current\":1.0},\"1\":{\"$type\":\"Tests.CountQuestConditionSaveData, GameScripts\",\"State\":1,"
                    "\"Current\":0.0}}}}}");
    const QuestSaveData record = QuestSaveDataJson::Read(text);
    // The restored quest is not activated by the test; its running state and the finished
    // condition come from the record alone.
    Quest restored(quest.QuestEntity(), &record);
    EXPECT_EQ(restored.State(), QuestState::InProgress);
    EXPECT_EQ(Condition(restored, 0, 0)->State(), QuestConditionState::Success);
    EXPECT_EQ(Condition(restored, 0, 0)->Current, 1);
    // Writing again must give the same text, which also covers condition 1, not checked separately
    // above.
    EXPECT_EQ(QuestSaveDataJson::Write(restored.GetSaveData()), text);
}

TEST_F(QuestsTest, DamagedRecordsStartTheQuestAfresh)
{
    // In order: an unregistered objective type, an unregistered condition type inside a valid
    // objective, a state number out of range, an objective key that is no index, and text cut off
    // in the middle.
    const char* damaged[] = {
        R"({"State":2,"ObjectivesSaveData":{"0":{"$type":"System.Diagnostics.Process, System","State":1}}})",
        R"({"State":2,"ObjectivesSaveData":{"0":{"$type":"Korrin.RPG.Quests.QuestObjectiveAggregatedConditionsSaveData, GameScripts","ConditionsSaveData":{"0":{"$type":"Nope.Condition, GameScripts","State":2}}}}})",
        R"({"State":9})",
        R"({"State":2,"ObjectivesSaveData":{"x":{"State":1}}})",
        R"({"State":2,)",
    };
    for (const char* text : damaged) {
        // Cleared for each text so that the message found below belongs to this one and not to an
        // earlier failure.
        Logs().Clear();
        EXPECT_FALSE(QuestSaveDataJson::TryRead(text, "Quest_1")) << text;
        EXPECT_TRUE(Logs().Contains("starts afresh")) << text;
    }
}

TEST_F(QuestsTest, ServiceChainsActivationThroughGrantedTags)
{
    auto done = MakeTag(1);
    auto blocked = MakeTag(2);
    auto first = AddQuest({1});
    first->OnSuccessGrantedTags = {done};
    auto reward = std::make_shared<CountingReward>();
    first->Rewards = {reward};
    auto second = AddQuest({1});
    second->ActivationRequiredTags = {done};
    auto third = AddQuest({1});
    third->ActivationBlockedTags = {blocked};
    _database->InitializeCache();

    QuestService service(_database);
    service.AddTag(blocked);
    service.InitializeQuests(nullptr);
    EXPECT_TRUE(service.QuestIsActive(first->ID()));
    // second lacks the tag that first will grant, and third is held back by the blocked tag added
    // before InitializeQuests.
    EXPECT_EQ(service.QuestsInWaitingState().size(), 2u);
    EXPECT_EQ(service.GetSaveData().size(), 1u); // waiting quests are still Inactive

    // Winning the single condition completes first, which pays its reward and grants done; that
    // tag meets second's requirement.
    Condition(*service.GetQuest(first->ID()), 0, 0)->Win();
    EXPECT_TRUE(service.QuestIsCompleted(first->ID()));
    EXPECT_TRUE(service.QuestIsActive(second->ID())); // in the same call
    EXPECT_EQ(reward->Paid, 1);
    // Removing a tag also makes the service look at its waiting quests again, so third starts
    // without a further call.
    service.RemoveTag(blocked);
    EXPECT_TRUE(service.QuestIsActive(third->ID()));

    // A restored all-Success quest grants its tags before activation; the next one starts.
    QuestService restarted(_database);
    // Taken while first is completed and second and third are running. The new service is given no
    // tags by hand, so it has to regain done from the restored quest.
    QuestService::SaveDataMap saved = service.GetSaveData();
    restarted.InitializeQuests(&saved);
    EXPECT_TRUE(restarted.QuestIsCompleted(first->ID()));
    EXPECT_TRUE(restarted.QuestIsActive(second->ID()));
    EXPECT_EQ(reward->Paid, 1); // not paid again for a restored quest
}

TEST_F(QuestsTest, RewardsArePaidPerQuestInstanceAndSelfDeactivation)
{
    auto own = MakeTag(3);
    auto entity = AddQuest({1});
    auto reward = std::make_shared<CountingReward>();
    entity->Rewards = {reward};
    _database->InitializeCache();
    for (int period = 0; period < 2; ++period) {
        // Each round builds a new service without save data, so the same entity yields a new quest
        // that can be won again. Both quests share the reward object, hence 2.
        QuestService service(_database);
        service.InitializeQuests(nullptr);
        Condition(*service.GetQuest(entity->ID()), 0, 0)->Win();
    }
    EXPECT_EQ(reward->Paid, 2); // a recurring quest pays each time

    // The quest carries the tag it deactivates, so its own activation hits itself. It ends up in
    // the waiting list while its state remains InProgress.
    auto selfStopping = AddQuest({1});
    selfStopping->Tags = {own};
    selfStopping->DeactivateQuestsWithTags = {own};
    _database->InitializeCache();
    QuestService service(_database);
    service.InitializeQuests(nullptr);
    auto quest = service.GetQuest(selfStopping->ID());
    EXPECT_EQ(quest->State(), QuestState::InProgress);
    // The iterators come from separate calls, so QuestsInWaitingState must return the same
    // container both times.
    EXPECT_NE(std::find(service.QuestsInWaitingState().begin(), service.QuestsInWaitingState().end(), quest),
              service.QuestsInWaitingState().end());
    // The service already holds a quest for this entity, and a second one is refused.
    EXPECT_THROW(service.CreateQuest(selfStopping, nullptr), std::invalid_argument);
}

} // namespace
