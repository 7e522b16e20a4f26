#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework/RPG/Quests/QuestSaveData.h"
#include "framework/RPG/Quests/QuestState.h"

namespace Korrin::RPG::Quests {

// Named values for the localised quest texts ("current", "required").
using QuestFormatVariables = std::map<std::string, std::string>;

// The runtime side of one condition. Each kind decides by itself when it has succeeded or
// failed and reports it through its state.
class QuestConditionHandler {
public:
    Engine::Event<QuestConditionHandler*, QuestConditionState> OnStateChanged;

    virtual ~QuestConditionHandler() = default;

    QuestConditionState State() const { return _state; }
    void SetState(QuestConditionState state);

    virtual float GetProgress() = 0;
    virtual QuestFormatVariables GetFormatVariables() = 0;
    virtual void Activate();
    virtual void Deactivate() {}
    virtual void ReevaluateAfterActivation() {}
    virtual std::shared_ptr<QuestConditionSaveData> GetSaveData();
    virtual void LoadFromSaveData(const QuestConditionSaveData& record);

protected:
    virtual void Success();
    virtual void Fail();

private:
    QuestConditionState _state = QuestConditionState::Inactive;
};

// Content: makes the handler of one condition.
class QuestConditionDefinition {
public:
    virtual ~QuestConditionDefinition() = default;
    virtual std::unique_ptr<QuestConditionHandler> CreateQuestConditionHandler() const = 0;
};

} // namespace Korrin::RPG::Quests
