/*
 * Declares the runtime state of a quest, kept apart from the shared entity that describes it. The
 * quest owns its objective handlers and exposes them read-only, while presenters follow it through
 * its events and progress queries. A quest is constructed, optionally from saved data, and makes
 * no progress until Activate is called.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/RPG/Quests/QuestEntity.h"
#include "framework/RPG/Quests/QuestSaveData.h"

namespace Korrin::RPG::Quests {

// The runtime of one quest entity: walks its objectives one after another.
class Quest {
public:
    Engine::Event<Quest*, float> OnProgressChanged; // for presenters; the quest never raises it
    // Arguments are the quest, its old state and its new state.
    Engine::Event<Quest*, QuestState, QuestState> OnStateChanged;

    explicit Quest(std::shared_ptr<RPG::Quests::QuestEntity> entity);
    // saveData may be null for a fresh quest; it is read only during construction and not kept.
    Quest(std::shared_ptr<RPG::Quests::QuestEntity> entity, const QuestSaveData* saveData);
    virtual ~Quest();
    // Not copyable: the handlers are uniquely owned and their events are bound to this object's
    // address.
    Quest(const Quest&) = delete;
    Quest& operator=(const Quest&) = delete;

    // Compares the entity id alone, so two runtimes of one entity are equal whatever their state.
    // GetHashCode uses the same id and has to stay in step.
    bool operator==(const Quest& other) const { return EntityID() == other.EntityID(); }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(EntityID()); }
    std::string ToString() const;

    const std::shared_ptr<RPG::Quests::QuestEntity>& QuestEntity() const { return _questEntity; }
    QuestState State() const { return _state; }
    const std::vector<std::unique_ptr<QuestObjectiveHandler>>& ObjectiveHandlers() const { return _objectiveHandlers; }

    void Activate();
    void Deactivate();
    virtual void Complete(bool success);
    void SetState(QuestState state);
    void Inactive() { SetState(QuestState::Inactive); }

    QuestObjectiveHandler* CurrentObjectiveHandler() const;
    float CurrentObjectiveProgress() const;
    float Progress() const;
    QuestFormatVariables GetFormatVariables() const;
    QuestSaveData GetSaveData() const;

    // Rewards are paid once per quest instance.
    bool IsRewardClaimed(std::size_t index) const;
    void ClaimReward(std::size_t index);

private:
    std::int32_t EntityID() const { return _questEntity ? _questEntity->ID() : 0; }
    void ObjectiveStateChanged(QuestObjectiveHandler* handler, QuestObjectiveState state);
    void StartCurrentObjective();

    // The type is written with its namespace because the accessor QuestEntity() hides its name
    // inside the class.
    std::shared_ptr<RPG::Quests::QuestEntity> _questEntity;
    QuestState _state = QuestState::Inactive;
    std::vector<std::unique_ptr<QuestObjectiveHandler>> _objectiveHandlers;
    // Equals the number of handlers once the last objective has succeeded; CurrentObjectiveHandler
    // then returns null.
    std::int32_t _currentObjectiveIndex = 0;
    std::vector<bool> _claimedRewards;
};

} // namespace Korrin::RPG::Quests
