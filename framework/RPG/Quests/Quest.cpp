/*
 * Runs a quest as a strict sequence of objective handlers, with one current at a time. The
 * constructor creates the handlers and restores saved states; Activate then subscribes to them and
 * starts the first one not yet successful. From there the handlers' state events drive everything:
 * a success moves the index on and starts the next objective, a failure or the last success ends
 * the quest through Complete. Saved data refers to objectives by their position in the handler
 * list.
 */
#include "framework/RPG/Quests/Quest.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Korrin::RPG::Quests {

Quest::Quest(std::shared_ptr<RPG::Quests::QuestEntity> entity) : Quest(std::move(entity), nullptr) {}

Quest::Quest(std::shared_ptr<RPG::Quests::QuestEntity> entity, const QuestSaveData* saveData) : _questEntity(std::move(entity))
{
    if (!_questEntity) {
        Engine::Log::Error("QuestEntity can't be null");
        return;
    }
    if (!_questEntity->Objectives) {
        Engine::Log::Error("QuestEntity.Objectives can't be null");
        return;
    }
    _claimedRewards.assign(_questEntity->Rewards.size(), false);
    for (const auto& definition : *_questEntity->Objectives) {
        auto handler = definition ? definition->CreateQuestObjectiveHandler() : nullptr;
        // Null definitions leave no gap, so handler indices can differ from definition indices:
        // from {A, null, B}, B becomes handler 1. Saved objectives use the handler index.
        if (handler) _objectiveHandlers.push_back(std::move(handler));
    }
    // Restoring happens before any subscription to the handlers, so a loaded Success or Failed
    // cannot advance or end the quest here.
    if (!saveData) return;
    _state = saveData->State;
    for (std::size_t i = 0; i < _objectiveHandlers.size(); ++i) {
        auto it = saveData->ObjectivesSaveData.find(static_cast<int>(i));
        if (it != saveData->ObjectivesSaveData.end() && it->second) _objectiveHandlers[i]->LoadFromSaveData(*it->second);
    }
}

Quest::~Quest()
{
    for (auto& handler : _objectiveHandlers) handler->OnStateChanged.Unsubscribe(Engine::Bind<&Quest::ObjectiveStateChanged>(this));
}

std::string Quest::ToString() const
{
    // The free ToString needs its namespace because the member of the same name hides it.
    return Engine::Format("Quest(id:{0} objectives:{1} progress:{2} state:{3})", EntityID(), _objectiveHandlers.size(), Progress(),
                          RPG::Quests::ToString(_state));
}

void Quest::SetState(QuestState state)
{
    if (state == _state) return;
    const QuestState old = _state;
    // Stored before the event is raised, so a listener that asks State() gets the new value; the
    // old one is passed as an argument.
    _state = state;
    OnStateChanged.Raise(this, old, state);
}

// Starts or resumes the quest. With restored objectives in the states Success, Success,
// InProgress, the index becomes 2 and only that handler is started. With no open objective, which
// includes an empty list, the quest is at once in Success. Both states are assigned directly, so
// OnStateChanged is not raised for them.
void Quest::Activate()
{
    _state = QuestState::InProgress;
    for (auto& handler : _objectiveHandlers) {
        // Removing the binding first keeps a repeated Activate from subscribing twice, which would
        // advance two objectives for one success.
        handler->OnStateChanged.Unsubscribe(Engine::Bind<&Quest::ObjectiveStateChanged>(this));
        handler->OnStateChanged.Subscribe(Engine::Bind<&Quest::ObjectiveStateChanged>(this));
    }
    auto open = std::find_if(_objectiveHandlers.begin(), _objectiveHandlers.end(),
                             [](const auto& h) { return h->State() != QuestObjectiveState::Success; });
    if (open == _objectiveHandlers.end()) {
        _state = QuestState::Success;
        return;
    }
    _currentObjectiveIndex = static_cast<std::int32_t>(open - _objectiveHandlers.begin());
    StartCurrentObjective();
}

void Quest::StartCurrentObjective()
{
    QuestObjectiveHandler* handler = CurrentObjectiveHandler();
    if (!handler) return;
    handler->Activate();
    // Catches an objective whose goal was already met when it started and which would otherwise
    // wait for an event that does not come.
    handler->ReevaluateAfterActivation();
}

void Quest::Deactivate()
{
    for (auto& handler : _objectiveHandlers) {
        handler->OnStateChanged.Unsubscribe(Engine::Bind<&Quest::ObjectiveStateChanged>(this));
        handler->Deactivate();
    }
}

// Runs inside the handler's own event. Since StartCurrentObjective can complete the next objective
// immediately, this method may be re-entered and walk through several objectives in one call.
void Quest::ObjectiveStateChanged(QuestObjectiveHandler*, QuestObjectiveState state)
{
    if (state == QuestObjectiveState::Failed) {
        Complete(false);
        return;
    }
    if (state != QuestObjectiveState::Success) return;
    // Must come before the increment, because CurrentObjectiveHandler looks the handler up by the
    // index.
    if (QuestObjectiveHandler* current = CurrentObjectiveHandler()) current->Deactivate();
    ++_currentObjectiveIndex;
    if (_currentObjectiveIndex >= static_cast<std::int32_t>(_objectiveHandlers.size())) {
        Complete(true);
        return;
    }
    StartCurrentObjective();
}

void Quest::Complete(bool success)
{
    // Unsubscribes first, so nothing the handlers do while closing down can advance a quest that
    // is ending.
    Deactivate();
    SetState(success ? QuestState::Success : QuestState::Failed);
}

QuestObjectiveHandler* Quest::CurrentObjectiveHandler() const
{
    if (_currentObjectiveIndex < 0 || _currentObjectiveIndex >= static_cast<std::int32_t>(_objectiveHandlers.size())) return nullptr;
    return _objectiveHandlers[static_cast<std::size_t>(_currentObjectiveIndex)].get();
}

float Quest::CurrentObjectiveProgress() const
{
    if (_state == QuestState::Success) return 1.0f;
    QuestObjectiveHandler* handler = CurrentObjectiveHandler();
    return handler ? handler->GetProgress() : 0.0f;
}

// Counts only finished objectives: one success out of four gives 0.25, however far the current one
// has got. An empty list gives 0 rather than a division by zero.
float Quest::Progress() const
{
    if (_objectiveHandlers.empty()) return 0.0f;
    const auto done = std::count_if(_objectiveHandlers.begin(), _objectiveHandlers.end(),
                                    [](const auto& h) { return h->State() == QuestObjectiveState::Success; });
    return static_cast<float>(done) / static_cast<float>(_objectiveHandlers.size());
}

QuestFormatVariables Quest::GetFormatVariables() const
{
    QuestFormatVariables variables;
    for (auto& handler : _objectiveHandlers)
        for (auto& [name, value] : handler->GetFormatVariables()) variables[name] = value;
    return variables;
}

QuestSaveData Quest::GetSaveData() const
{
    QuestSaveData record;
    record.State = _state;
    for (std::size_t i = 0; i < _objectiveHandlers.size(); ++i) record.ObjectivesSaveData[static_cast<int>(i)] = _objectiveHandlers[i]->GetSaveData();
    return record;
}

bool Quest::IsRewardClaimed(std::size_t index) const
{
    return index < _claimedRewards.size() && _claimedRewards[index];
}

void Quest::ClaimReward(std::size_t index)
{
    if (!_questEntity || index >= _questEntity->Rewards.size() || IsRewardClaimed(index)) return;
    _claimedRewards[index] = true;
    if (const auto& reward = _questEntity->Rewards[index]) reward->OnClaimReward();
}

} // namespace Korrin::RPG::Quests
