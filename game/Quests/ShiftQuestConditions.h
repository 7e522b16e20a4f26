/*
 * Declares the conditions that count perfect launches and perfect shifts, with the definitions
 * that create their handlers. A definition holds the required count and passes it to a new
 * handler, which inherits its constructor and counting from CountingQuestConditionHandler. The
 * handlers differ in the shifts they listen for, the record they save and their text.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Quests/CountingQuestConditionHandler.h"
#include "game/Quests/SeasonQuestConditionSaveData.h"

namespace DragRacing::Quests {

// Perfect launches (the engagement from gear 0) of the player's car.
class PerfectLaunchQuestConditionHandler final : public CountingQuestConditionHandler {
public:
    using CountingQuestConditionHandler::CountingQuestConditionHandler;
    std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> GetSaveData() override;
    void LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record) override;
    std::string ToString() const { return "Perform perfect launches " + Counter(); }

protected:
    Engine::ScopedSubscription Listen() override;
};

// Perfect gear changes (from gear 1 on) of the player's car.
class PerfectShiftQuestConditionHandler final : public CountingQuestConditionHandler {
public:
    using CountingQuestConditionHandler::CountingQuestConditionHandler;
    std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> GetSaveData() override;
    void LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record) override;
    std::string ToString() const { return "Perform perfect shifts " + Counter(); }

protected:
    Engine::ScopedSubscription Listen() override;
};

// Serves handlers that can be built from the required count alone. A condition with more settings,
// such as the race type of WinRace, needs a definition of its own.
template <class Handler>
class CountQuestConditionDefinition final : public Korrin::RPG::Quests::QuestConditionDefinition {
public:
    float Required = 0;
    std::unique_ptr<Korrin::RPG::Quests::QuestConditionHandler> CreateQuestConditionHandler() const override
    {
        // Each call makes a separate handler, so progress is kept there and the definition stays
        // unchanged.
        return std::make_unique<Handler>(Required);
    }
};

using PerfectLaunchQuestConditionDefinition = CountQuestConditionDefinition<PerfectLaunchQuestConditionHandler>;
using PerfectShiftQuestConditionDefinition = CountQuestConditionDefinition<PerfectShiftQuestConditionHandler>;

} // namespace DragRacing::Quests
