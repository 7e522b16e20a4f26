/*
 * Holds the base behaviour that condition and objective handlers share: a state, an event raised
 * when it changes, and a save record that carries it. Activate, Success, Fail and LoadFromSaveData
 * all go through SetState, so listeners hear of each real change, including those made by loading.
 * Derived handlers extend these methods and decide when to succeed or fail.
 */
#include "framework/RPG/Quests/QuestConditionHandler.h"
#include "framework/RPG/Quests/QuestObjectiveHandler.h"

namespace Korrin::RPG::Quests {

const char* ToString(QuestState state)
{
    switch (state) {
    case QuestState::Inactive: return "Inactive";
    case QuestState::WaitingForActivation: return "WaitingForActivation";
    case QuestState::InProgress: return "InProgress";
    case QuestState::Success: return "Success";
    case QuestState::Failed: return "Failed";
    }
    // Reached only by a value outside the enumerators, for example one cast from a bad number.
    return "Unknown";
}

void QuestConditionHandler::SetState(QuestConditionState state)
{
    // Repeating a state raises nothing, so calling Success twice notifies listeners once.
    if (state == _state) return;
    _state = state;
    OnStateChanged.Raise(this, state);
}

void QuestConditionHandler::Activate()
{
    // Only an inactive condition is started, so one restored as Success or Failed keeps its result
    // when its objective is activated.
    if (_state == QuestConditionState::Inactive) SetState(QuestConditionState::InProgress);
}

void QuestConditionHandler::Success()
{
    SetState(QuestConditionState::Success);
}

void QuestConditionHandler::Fail()
{
    SetState(QuestConditionState::Failed);
}

std::shared_ptr<QuestConditionSaveData> QuestConditionHandler::GetSaveData()
{
    auto record = std::make_shared<QuestConditionSaveData>();
    record->State = _state;
    return record;
}

void QuestConditionHandler::LoadFromSaveData(const QuestConditionSaveData& record)
{
    // Raises the event, so an owner already subscribed reacts to the restored state as to a live
    // change.
    SetState(record.State);
}

void QuestObjectiveHandler::SetState(QuestObjectiveState state)
{
    if (state == _state) return;
    _state = state;
    OnStateChanged.Raise(this, state);
}

void QuestObjectiveHandler::Activate()
{
    // As with conditions, a restored objective keeps its state.
    if (_state == QuestObjectiveState::Inactive) SetState(QuestObjectiveState::InProgress);
}

void QuestObjectiveHandler::Success()
{
    SetState(QuestObjectiveState::Success);
}

void QuestObjectiveHandler::Fail()
{
    SetState(QuestObjectiveState::Failed);
}

std::shared_ptr<QuestObjectiveSaveData> QuestObjectiveHandler::GetSaveData()
{
    auto record = std::make_shared<QuestObjectiveSaveData>();
    record->State = _state;
    return record;
}

void QuestObjectiveHandler::LoadFromSaveData(const QuestObjectiveSaveData& record)
{
    SetState(record.State);
}

} // namespace Korrin::RPG::Quests
