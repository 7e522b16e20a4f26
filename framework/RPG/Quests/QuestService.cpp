/*
 * Creates quests, starts them when the tag counts allow it and files them by state. A quest whose
 * tags don't fit waits, and a tag that becomes granted or stops being granted makes the service go
 * through the waiting quests again. DeactivateQuest files a finished quest and grants its result
 * tags, which can start further quests inside the same call. Because of this re-entry, loops that
 * start or stop quests walk a copy of their list and check the live one where it matters.
 */
#include "framework/RPG/Quests/QuestService.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Korrin::RPG::Quests {

QuestService::QuestService(std::shared_ptr<QuestsGameDatabase> database) : _database(std::move(database)) {}

QuestService::~QuestService()
{
    // Quests are shared and may outlive the service, so a handler bound to this must not stay
    // behind in them.
    for (auto& [id, quest] : _quests) quest->OnStateChanged.Unsubscribe(Engine::Bind<&QuestService::QuestStateChanged>(this));
}

void QuestService::Erase(QuestList& list, const Quest* quest)
{
    // Removes every entry for the quest, so one filed twice is gone after a single call; a quest
    // that isn't in the list changes nothing.
    list.erase(std::remove_if(list.begin(), list.end(), [quest](const QuestPtr& q) { return q.get() == quest; }), list.end());
}

QuestService::QuestPtr QuestService::FindQuest(std::int32_t id) const
{
    for (const auto& [questId, quest] : _quests)
        if (questId == id) return quest;
    return nullptr;
}

// Turns the raw pointer an event carries into the shared pointer the lists hold; null when the
// quest isn't in _quests.
QuestService::QuestPtr QuestService::FindQuest(const Quest* quest) const
{
    for (const auto& [id, q] : _quests)
        if (q.get() == quest) return q;
    return nullptr;
}

void QuestService::AddTag(const std::shared_ptr<RPGTagEntity>& tag)
{
    if (!tag) return;
    std::int32_t& count = GrantedTags[tag->ID()];
    // At the largest value the count stays as it is, since one more step would overflow.
    if (count == std::numeric_limits<std::int32_t>::max()) return;
    // Just the step onto 1 makes a tag newly granted: 0 to 1 goes on, 1 to 2 is merely counted.
    if (++count != 1) return;
    // Runs before the event, so listeners find the waiting quests already tried against the new
    // tag.
    TryActivateQuests();
    OnTagAdded.Raise(tag);
}

void QuestService::RemoveTag(const std::shared_ptr<RPGTagEntity>& tag)
{
    if (!tag) return;
    auto it = GrantedTags.find(tag->ID());
    // A tag that was never added has no entry and is ignored. One counted back to 0 keeps its
    // entry, so another removal takes it to -1, and it then needs two adds to be granted again.
    if (it == GrantedTags.end() || it->second == std::numeric_limits<std::int32_t>::min()) return;
    if (--it->second != 0) return;
    // Losing a tag can unblock a quest that lists it in ActivationBlockedTags, so a removal needs
    // a pass as well.
    TryActivateQuests();
    OnTagRemoved.Raise(tag);
}

void QuestService::AddTags(const QuestTagList* tags)
{
    if (!tags) return;
    // Goes over a copy, so the walk holds even if a quest or listener reached through AddTag
    // changes the caller's list.
    for (const auto& tag : QuestTagList(*tags)) AddTag(tag);
}

void QuestService::RemoveTags(const QuestTagList* tags)
{
    if (!tags) return;
    for (const auto& tag : QuestTagList(*tags)) RemoveTag(tag);
}

// A null or empty list is satisfied; a null tag inside the list can't be, and makes the whole
// check fail.
bool QuestService::HasAllTags(const QuestTagList* tags) const
{
    if (!tags) return true;
    return std::all_of(tags->begin(), tags->end(), [this](const auto& tag) {
        auto it = tag ? GrantedTags.find(tag->ID()) : GrantedTags.end();
        return it != GrantedTags.end() && it->second > 0;
    });
}

bool QuestService::HasAnyTags(const QuestTagList* tags) const
{
    if (!tags) return false;
    return std::any_of(tags->begin(), tags->end(), [this](const auto& tag) {
        auto it = tag ? GrantedTags.find(tag->ID()) : GrantedTags.end();
        return it != GrantedTags.end() && it->second > 0;
    });
}

ActivationTagsRequirementsResult QuestService::CheckTagRequirements(const Quest& quest) const
{
    const auto& entity = quest.QuestEntity();
    if (!entity) return ActivationTagsRequirementsResult::OK;
    // Blocked tags are checked first, so a quest that also lacks a required tag reports
    // DetectedBlockedTags.
    if (HasAnyTags(&entity->ActivationBlockedTags)) return ActivationTagsRequirementsResult::DetectedBlockedTags;
    if (!entity->ActivationRequiredTags.empty() && !HasAllTags(&entity->ActivationRequiredTags))
        return ActivationTagsRequirementsResult::MissingActivationTags;
    return ActivationTagsRequirementsResult::OK;
}

QuestService::QuestPtr QuestService::CreateQuest(const std::shared_ptr<QuestEntity>& entity, const QuestSaveData* saveData)
{
    // Quests without an entity share the ID 0, so a second one is refused as a duplicate.
    const std::int32_t id = entity ? entity->ID() : 0;
    if (FindQuest(id)) throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(id));
    auto quest = std::make_shared<Quest>(entity, saveData);
    _quests.emplace_back(id, quest);
    // Tag counts are not part of what GetSaveData returns, so a quest restored as finished has to
    // grant its result tags again. Its rewards are not claimed here.
    if (quest->State() == QuestState::Success || quest->State() == QuestState::Failed) ApplySuccessOrFailedTags(*quest);
    return quest;
}

QuestService::QuestPtr QuestService::CreateQuest(std::int32_t id, const QuestSaveData* saveData)
{
    return CreateQuest(_database ? _database->GetQuestByEntityID(id) : nullptr, saveData);
}

QuestService::QuestPtr QuestService::GetQuest(std::int32_t id)
{
    if (auto quest = FindQuest(id)) return quest;
    return CreateQuest(id, nullptr);
}

void QuestService::InitializeQuests(const SaveDataMap* saveData)
{
    // All quests are created before the walk below starts any, so tags from quests restored as
    // finished are counted first, wherever those quests stand in the database.
    if (_database) {
        for (const auto& entity : Core::GameDatabase::EntityList<QuestEntity>(_database->Quests)) {
            if (!entity) continue;
            const QuestSaveData* record = nullptr;
            if (saveData) {
                auto it = saveData->find(entity->ID());
                if (it != saveData->end()) record = &it->second;
            }
            CreateQuest(entity, record);
        }
    }
    // Activations reach other quests within the walk, so it goes over a snapshot.
    const auto quests = _quests;
    for (const auto& [id, quest] : quests) {
        const QuestState state = quest->State();
        // Finished quests are not started again. One restored as InProgress still has to pass the
        // tag check and waits if it fails.
        if (state != QuestState::Inactive && state != QuestState::WaitingForActivation && state != QuestState::InProgress) continue;
        if (CheckTagRequirements(*quest) != ActivationTagsRequirementsResult::OK) {
            if (std::find(_waitingToActivation.begin(), _waitingToActivation.end(), quest) == _waitingToActivation.end())
                _waitingToActivation.push_back(quest);
        } else {
            ActivateQuest(quest);
        }
    }
}

void QuestService::ActivateQuest(const QuestPtr& quest)
{
    if (!quest) return;
    // Keeps a single subscription when a quest is started again; with two, one change would be
    // handled twice.
    quest->OnStateChanged.Unsubscribe(Engine::Bind<&QuestService::QuestStateChanged>(this));
    quest->OnStateChanged.Subscribe(Engine::Bind<&QuestService::QuestStateChanged>(this));
    Erase(_waitingToActivation, quest.get());
    _inProgress.push_back(quest);
    quest->Activate();
    // Activate may change the state at once and the handler may already have filed the quest, so
    // it is filed anew by the state it has now.
    RefreshQuestState(quest);
    // Nothing exempts the quest just started: if it is in progress and carries one of these tags
    // itself, it is stopped too.
    if (quest->QuestEntity()) DeactivateQuestsWithTags(&quest->QuestEntity()->DeactivateQuestsWithTags);
}

void QuestService::DeactivateQuest(const QuestPtr& quest)
{
    if (!quest) return;
    // Comes before Deactivate, so a state change made there doesn't lead back into this method
    // through QuestStateChanged.
    quest->OnStateChanged.Unsubscribe(Engine::Bind<&QuestService::QuestStateChanged>(this));
    quest->Deactivate();
    Erase(_inProgress, quest.get());
    switch (quest->State()) {
    case QuestState::Failed:
        _failed.push_back(quest);
        ApplySuccessOrFailedTags(*quest);
        break;
    case QuestState::Success:
        _success.push_back(quest);
        // Rewards are claimed before the tags are granted, because the tags can start other quests
        // before this call returns.
        ProcessRewards(*quest);
        ApplySuccessOrFailedTags(*quest);
        break;
    default: _waitingToActivation.push_back(quest); break;
    }
}

void QuestService::DeactivateQuestsWithTags(const QuestTagList* tags)
{
    if (!tags || tags->empty()) return;
    const QuestList inProgress = _inProgress; // deactivation changes the list under the walk
    for (auto it = inProgress.rbegin(); it != inProgress.rend(); ++it) {
        const QuestPtr& quest = *it;
        // Stopping one quest can take others off the list, so each is looked up in the live list
        // before it is touched.
        if (!quest->QuestEntity() || std::find(_inProgress.begin(), _inProgress.end(), quest) == _inProgress.end()) continue;
        const auto& questTags = quest->QuestEntity()->Tags;
        const bool matches = std::any_of(tags->begin(), tags->end(), [&](const auto& tag) {
            // Compares IDs, so two tag objects with the same ID match.
            return tag && std::any_of(questTags.begin(), questTags.end(), [&](const auto& t) { return t && t->ID() == tag->ID(); });
        });
        if (matches) DeactivateQuest(quest);
    }
}

void QuestService::RefreshQuestState(const QuestPtr& quest)
{
    if (!quest) return;
    // Clearing all four lists first leaves the quest in one list at most; an Inactive quest ends
    // up in none.
    for (QuestList* list : {&_waitingToActivation, &_inProgress, &_success, &_failed}) Erase(*list, quest.get());
    switch (quest->State()) {
    case QuestState::WaitingForActivation: _waitingToActivation.push_back(quest); break;
    case QuestState::InProgress: _inProgress.push_back(quest); break;
    case QuestState::Success: _success.push_back(quest); break;
    case QuestState::Failed: _failed.push_back(quest); break;
    case QuestState::Inactive: break;
    }
}

void QuestService::ApplySuccessOrFailedTags(const Quest& quest)
{
    if (!quest.QuestEntity()) return;
    if (quest.State() == QuestState::Success) AddTags(&quest.QuestEntity()->OnSuccessGrantedTags);
    if (quest.State() == QuestState::Failed) AddTags(&quest.QuestEntity()->OnFailedGrantedTags);
}

void QuestService::ApplyInProgressTags(const Quest& quest)
{
    if (quest.QuestEntity()) AddTags(&quest.QuestEntity()->InProgressGrantedTags);
}

void QuestService::RemoveInProgressTags(const Quest& quest)
{
    if (quest.QuestEntity()) RemoveTags(&quest.QuestEntity()->InProgressGrantedTags);
}

void QuestService::ProcessRewards(Quest& quest)
{
    if (!quest.QuestEntity()) return;
    // Passes the index, not the reward, because the quest keeps track of what was paid while the
    // entity's rewards are shared.
    for (std::size_t i = 0; i < quest.QuestEntity()->Rewards.size(); ++i) quest.ClaimReward(i);
}

void QuestService::TryActivateQuests()
{
    // A pass can be re-entered from an activation it starts; the walk goes over a snapshot and
    // skips quests an inner pass has already taken off the list.
    const QuestList waiting = _waitingToActivation;
    for (auto it = waiting.rbegin(); it != waiting.rend(); ++it) {
        const QuestPtr& quest = *it;
        if (std::find(_waitingToActivation.begin(), _waitingToActivation.end(), quest) == _waitingToActivation.end()) continue;
        // Checked at each quest's turn, since an earlier start may have changed the counts. With A
        // and then B waiting, B is tried first and can lead to a tag that blocks A.
        if (CheckTagRequirements(*quest) == ActivationTagsRequirementsResult::OK) ActivateQuest(quest);
    }
}

void QuestService::QuestStateChanged(Quest* quest, QuestState previous, QuestState current)
{
    // Outside listeners run before the service refiles the quest, so the state lists may still
    // show its old place to them.
    OnQuestStateChanged.Raise(quest, previous, current);
    if (DEBUG)
        Engine::Log::Info(Engine::Format("{0}: QuestStateChanged {1} from:{2} to:{3}", "QuestService", quest->ToString(), ToString(previous),
                                         ToString(current)));
    // Besides finding the quest, this shared pointer keeps it alive while the lists drop theirs.
    QuestPtr owned = FindQuest(quest);
    if (!owned) return;
    if (current == QuestState::InProgress || current == QuestState::Success || current == QuestState::Failed)
        DeactivateQuest(owned);
    else if (previous == QuestState::InProgress)
        RemoveInProgressTags(*owned);
}

QuestService::SaveDataMap QuestService::GetSaveData() const
{
    SaveDataMap records;
    for (const auto& [id, quest] : _quests)
        if (quest->State() != QuestState::Inactive) records.emplace(id, quest->GetSaveData());
    return records;
}

bool QuestService::QuestIsActive(std::int32_t id) const
{
    auto quest = FindQuest(id);
    return quest && quest->State() == QuestState::InProgress;
}

// Failed counts as completed, just like Success.
bool QuestService::QuestIsCompleted(std::int32_t id) const
{
    auto quest = FindQuest(id);
    return quest && (quest->State() == QuestState::Success || quest->State() == QuestState::Failed);
}

QuestService::QuestList QuestService::GetActiveQuests() const
{
    QuestList list;
    for (const auto& [id, quest] : _quests)
        if (quest->State() == QuestState::InProgress) list.push_back(quest);
    return list;
}

QuestService::QuestList QuestService::GetQuests() const
{
    QuestList list;
    for (const auto& [id, quest] : _quests) list.push_back(quest);
    return list;
}

} // namespace Korrin::RPG::Quests
