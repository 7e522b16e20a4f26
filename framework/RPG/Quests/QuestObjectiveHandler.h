/*
 * Gives quest objectives a common runtime base: a state that starts as Inactive, hooks for
 * starting, stopping and saving that derived kinds override as needed, and a definition class that
 * makes a handler and passes its ownership to the caller.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "framework/RPG/Quests/QuestConditionHandler.h"
#include "framework/RPG/Quests/QuestSaveData.h"
#include "framework/RPG/Quests/QuestState.h"

namespace Korrin::RPG::Quests {

// The runtime side of one objective of a quest.
class QuestObjectiveHandler {
public:
    Engine::Event<QuestObjectiveHandler*, QuestObjectiveState> OnStateChanged;

    virtual ~QuestObjectiveHandler() = default;

    QuestObjectiveState State() const { return _state; }
    void SetState(QuestObjectiveState state);

    virtual float GetProgress() = 0;
    virtual QuestFormatVariables GetFormatVariables() = 0;
    virtual void Activate();
    // Does nothing by default; a handler that holds on to something while active has to override
    // this to let it go.
    virtual void Deactivate() {}
    virtual void ReevaluateAfterActivation() {}
    virtual std::shared_ptr<QuestObjectiveSaveData> GetSaveData();
    virtual void LoadFromSaveData(const QuestObjectiveSaveData& record);

protected:
    virtual void Success();
    virtual void Fail();

private:
    // Private, so derived handlers also have to go through SetState to change it.
    QuestObjectiveState _state = QuestObjectiveState::Inactive;
};

// Content: makes the handler of one objective; stored with its concrete kind.
class QuestObjectiveDefinition {
public:
    virtual ~QuestObjectiveDefinition() = default;
    virtual std::unique_ptr<QuestObjectiveHandler> CreateQuestObjectiveHandler() const = 0;
};

} // namespace Korrin::RPG::Quests
