/*
 * Declares the condition that counts won races and the definition that creates its handler. The
 * definition carries the race section and the required count from the content, and the handler
 * keeps its own copies beside its progress.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Quests/CountingQuestConditionHandler.h"
#include "game/Quests/SeasonQuestConditionSaveData.h"
#include "game/Races/RaceSectionType.h"

namespace DragRacing::Quests {

// Won races of one section (None: any race).
class WinRaceQuestConditionHandler final : public CountingQuestConditionHandler {
public:
    WinRaceQuestConditionHandler(Races::RaceSectionType raceType, float required) : CountingQuestConditionHandler(required), RaceType(raceType) {}

    Races::RaceSectionType RaceType;

    std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> GetSaveData() override;
    void LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record) override;
    std::string ToString() const;
    static const char* Description(Races::RaceSectionType raceType);

protected:
    Engine::ScopedSubscription Listen() override;
};

// Separate from CountQuestConditionDefinition because the handler's constructor also takes the
// race type.
class WinRaceQuestConditionDefinition final : public Korrin::RPG::Quests::QuestConditionDefinition {
public:
    // Left at None, the condition accepts a win in any section.
    Races::RaceSectionType RaceType = Races::RaceSectionType::None;
    float Required = 0;

    std::unique_ptr<Korrin::RPG::Quests::QuestConditionHandler> CreateQuestConditionHandler() const override
    {
        return std::make_unique<WinRaceQuestConditionHandler>(RaceType, Required);
    }
};

} // namespace DragRacing::Quests
