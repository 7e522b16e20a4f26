#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/RPG/Quests/QuestState.h"

namespace Korrin::RPG::Quests {

// The saved state of a condition. Game condition kinds derive from it with their counters and
// name themselves (full name) for the JSON record.
class QuestConditionSaveData {
public:
    static constexpr const char* TypeFullName = "Korrin.RPG.Quests.QuestConditionSaveData";
    virtual ~QuestConditionSaveData() = default;
    virtual const char* TypeName() const { return TypeFullName; }

    QuestConditionState State = QuestConditionState::Inactive;
};

class QuestObjectiveSaveData {
public:
    static constexpr const char* TypeFullName = "Korrin.RPG.Quests.QuestObjectiveSaveData";
    virtual ~QuestObjectiveSaveData() = default;
    virtual const char* TypeName() const { return TypeFullName; }

    QuestObjectiveState State = QuestObjectiveState::Inactive;
};

class QuestObjectiveAggregatedConditionsSaveData final : public QuestObjectiveSaveData {
public:
    static constexpr const char* TypeFullName = "Korrin.RPG.Quests.QuestObjectiveAggregatedConditionsSaveData";
    const char* TypeName() const override { return TypeFullName; }

    std::map<int, std::shared_ptr<QuestConditionSaveData>> ConditionsSaveData; // by condition index
};

class QuestSaveData final {
public:
    QuestState State = QuestState::Inactive;
    std::map<int, std::shared_ptr<QuestObjectiveSaveData>> ObjectivesSaveData; // by objective index
};

} // namespace Korrin::RPG::Quests
