/*
 * Declares the service that holds a database's quests and decides when they may run. The quests it
 * creates live in _quests, and the four state lists share the same objects, so a change of state
 * has to be carried over to the lists. A caller builds the service, runs InitializeQuests and then
 * adds and removes tags, reading the outcome from the events, the lists or GetSaveData.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/RPG/Quests/Quest.h"
#include "framework/RPG/Quests/QuestsGameDatabase.h"

namespace Korrin::RPG::Quests {

// OK alone lets the service start a quest by itself; either other result keeps it waiting.
enum class ActivationTagsRequirementsResult { OK = 0, MissingActivationTags = 1, DetectedBlockedTags = 2 };

// The runtime quests of one quest database: created fresh or from saved records, started when
// the tags they need are granted (by other quests, through its own tag counts), filed by state,
// paid and tagged when they end.
class QuestService {
public:
    using QuestPtr = std::shared_ptr<Quest>;
    using QuestList = std::vector<QuestPtr>;
    using SaveDataMap = std::map<std::int32_t, QuestSaveData>;

    // The database may be null: InitializeQuests then creates nothing.
    explicit QuestService(std::shared_ptr<QuestsGameDatabase> database);
    virtual ~QuestService();

    Engine::Event<Quest*, QuestState, QuestState> OnQuestStateChanged;
    Engine::Event<const std::shared_ptr<RPGTagEntity>&> OnTagAdded;
    Engine::Event<const std::shared_ptr<RPGTagEntity>&> OnTagRemoved;
    Engine::Event<Quest*, bool> OnActiveQuestsChanged; // declared; never raised here

    // A tag is granted while its count is above 0. Writing here directly skips the activation pass
    // and the events of AddTag and RemoveTag.
    std::map<std::int32_t, std::int32_t> GrantedTags; // tag ID -> count
    bool DEBUG = false;

    // Meant for one call, since a second would create the same entity IDs again and throw. Null
    // saveData starts all quests fresh.
    virtual void InitializeQuests(const SaveDataMap* saveData);

    void AddTag(const std::shared_ptr<RPGTagEntity>& tag);
    void RemoveTag(const std::shared_ptr<RPGTagEntity>& tag);
    void AddTags(const QuestTagList* tags);
    void RemoveTags(const QuestTagList* tags);
    // Leaves the counts alone and ignores its argument; it just tries the waiting quests again.
    void TagAdded(const std::shared_ptr<RPGTagEntity>&) { TryActivateQuests(); }
    void TagRemoved(const std::shared_ptr<RPGTagEntity>&) { TryActivateQuests(); }
    bool HasAllTags(const QuestTagList* tags) const;
    bool HasAnyTags(const QuestTagList* tags) const;
    void RemoveAllTags() { _quests.clear(); }
    ActivationTagsRequirementsResult CheckTagRequirements(const Quest& quest) const;

    // A second quest for one entity ID fails with a duplicate-key error.
    QuestPtr CreateQuest(const std::shared_ptr<QuestEntity>& entity, const QuestSaveData* saveData);
    QuestPtr CreateQuest(std::int32_t id, const QuestSaveData* saveData);
    // Creates the quest if it isn't there yet, but neither starts it nor puts it in a state list.
    QuestPtr GetQuest(std::int32_t id);
    void ActivateQuest(const QuestPtr& quest);
    void DeactivateQuest(const QuestPtr& quest);
    void DeactivateQuestsWithTags(const QuestTagList* tags);
    void RefreshQuestState(const QuestPtr& quest);
    void ApplySuccessOrFailedTags(const Quest& quest);
    void ApplyInProgressTags(const Quest& quest);
    void RemoveInProgressTags(const Quest& quest);
    void ProcessRewards(Quest& quest);
    void TryActivateQuests();

    SaveDataMap GetSaveData() const;
    bool QuestIsActive(std::int32_t id) const;
    bool QuestIsCompleted(std::int32_t id) const;
    // DeactivateQuest claims the rewards itself on success, so the service keeps no
    // waiting-for-reward state.
    bool QuestIsWaitingForReward(std::int32_t) const { return false; }
    bool AnyQuestWaitingForReward() const { return false; }
    QuestList GetActiveQuests() const;
    QuestList GetQuests() const;

    // This and the next three return the live lists. Starting or stopping a quest can change them,
    // so copy a list before doing that in a loop over it.
    const QuestList& QuestsInWaitingState() const { return _waitingToActivation; }
    const QuestList& QuestsInProgressState() const { return _inProgress; }
    const QuestList& QuestsInSuccessState() const { return _success; }
    const QuestList& QuestsInFailedState() const { return _failed; }

protected:
    std::shared_ptr<QuestsGameDatabase> _database;
    // A vector doesn't keep IDs unique by itself; the check in CreateQuest does.
    std::vector<std::pair<std::int32_t, QuestPtr>> _quests; // by entity ID, in creation order
    QuestList _waitingToActivation;
    QuestList _inProgress;
    QuestList _success;
    QuestList _failed;

    QuestPtr FindQuest(std::int32_t id) const;
    QuestPtr FindQuest(const Quest* quest) const;

private:
    void QuestStateChanged(Quest* quest, QuestState previous, QuestState current);
    static void Erase(QuestList& list, const Quest* quest);
};

} // namespace Korrin::RPG::Quests
