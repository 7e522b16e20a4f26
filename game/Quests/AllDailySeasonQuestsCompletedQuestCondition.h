/*
 * Counts finished daily periods rather than single events towards a required number. The handler
 * keeps the daily service and a subscription of its own beside the base's counter, and declares
 * its own progress, save and load. After activation it runs Refresh in place of the base's plain
 * comparison of count and requirement. The definition serves as the factory that builds handlers.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/Quests/CountingQuestConditionHandler.h"
#include "game/Quests/SeasonQuestConditionSaveData.h"

namespace DragRacing::Quests {

// A forward declaration is enough because the header holds the service only through a shared_ptr,
// which may point to an incomplete type.
class PeriodicQuestService;

// Days on which every drawn daily season quest succeeded, counted at most once per daily period.
class AllDailySeasonQuestsCompletedQuestConditionHandler final : public CountingQuestConditionHandler {
public:
    static constexpr const char* DailySeasonQuestsServiceId = "DailySeasonQuests";

    using CountingQuestConditionHandler::CountingQuestConditionHandler;

    std::int64_t LastCountedDailyPeriodStartTicks = -1;

    float GetProgress() override;
    void ReevaluateAfterActivation() override { Refresh(); }
    void Deactivate() override;
    std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> GetSaveData() override;
    void LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record) override;
    std::string ToString() const { return "Complete all daily season quests " + Counter(); }
    void Refresh();

protected:
    Engine::ScopedSubscription Listen() override;

private:
    void Resolve();

    std::shared_ptr<PeriodicQuestService> _dailyService;
    Engine::ScopedSubscription _stateChanged;
};

class AllDailySeasonQuestsCompletedQuestConditionDefinition final : public Korrin::RPG::Quests::QuestConditionDefinition {
public:
    float Required = 1;
    std::unique_ptr<Korrin::RPG::Quests::QuestConditionHandler> CreateQuestConditionHandler() const override
    {
        // Required is passed by value, so a later change to the definition doesn't reach handlers
        // already created.
        return std::make_unique<AllDailySeasonQuestsCompletedQuestConditionHandler>(Required);
    }
};

} // namespace DragRacing::Quests
