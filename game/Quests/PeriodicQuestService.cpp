/*
 * Runs a set of quests for one time period: draws them, restores their progress, pairs each with a
 * reward slot and replaces the set when the period changes. InitializePeriodicQuests builds the
 * first state and then listens for the day reset, which leads through TryHandlePeriodChange to the
 * same RebuildState. Quest state changes go to QuestChanged, which updates the slot, the claim
 * flag and the save. The slots and the inherited quest lists hold the same quests, so Reset
 * empties them together.
 */
#include "game/Quests/PeriodicQuestService.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "framework/RPG/Quests/QuestSaveDataJson.h"
#include "framework/Saves/SaveSystem.h"

namespace DragRacing::Quests {

using Korrin::RPG::Quests::Quest;
using Korrin::RPG::Quests::QuestEntity;
using Korrin::RPG::Quests::QuestState;
using RewardSystems::RewardState;

PeriodicQuestService::PeriodicQuestService(std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database,
                                           std::shared_ptr<Korrin::Core::ITimeService> timeService, std::shared_ptr<SeasonQuestRewardsData> rewards)
    : QuestService(std::move(database)), _timeService(std::move(timeService)), _rewards(std::move(rewards))
{
    _questStateChanged = OnQuestStateChanged.SubscribeScoped([this](Quest* quest, QuestState, QuestState) { QuestChanged(quest); });
}

PeriodicQuestService::~PeriodicQuestService() { Dispose(); }

void PeriodicQuestService::Dispose()
{
    // The destructor calls Dispose too, so a second run must do nothing.
    if (_disposed) return;
    _disposed = true;
    // The day reset is let go first, so it can't start a rebuild that refills what Reset empties.
    _dayReseted = {};
    Reset();
    _questStateChanged = {};
}

// Only local times are converted; others keep their ticks and are just marked as UTC, so an
// unspecified 12:00 becomes 12:00 UTC. Period bounds are compared and saved as ticks, where a mix
// of kinds would shift them.
Engine::DateTime PeriodicQuestService::ToUtc(Engine::DateTime value)
{
    return value.Kind() == Engine::DateTimeKind::Local ? value.ToUniversalTime() : Engine::DateTime::SpecifyKind(value, Engine::DateTimeKind::Utc);
}

void PeriodicQuestService::InitializePeriodicQuests(const PeriodicQuestsServiceSaveData* saveData)
{
    RebuildState(saveData);
    if (_timeService) _dayReseted = _timeService->OnDayReseted().SubscribeScoped([this] { TryHandlePeriodChange(); });
}

bool PeriodicQuestService::ShouldPersistQuest(const Quest& quest) const { return quest.State() != QuestState::Inactive; }

// Folds the 64-bit ticks into 32 bits by XOR of both halves, so neither half is lost: ticks of
// 0x0000000200000005 give 5 ^ 2 = 7.
std::int32_t PeriodicQuestService::GetPeriodSeed() const
{
    const auto t = static_cast<std::uint64_t>(_periodStartUtc.Ticks());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(t) ^ static_cast<std::uint32_t>(t >> 32));
}

// The result depends on the order and number of the database's non-null quests as well as on the
// seed, so a changed list can change the draw within a period. RebuildState makes up for that by
// fetching saved quests by id.
std::vector<std::shared_ptr<QuestEntity>> PeriodicQuestService::GetRandomQuestEntities() const
{
    std::vector<std::shared_ptr<QuestEntity>> list;
    if (_database)
        for (const auto& quest : _database->Quests)
            if (quest) list.push_back(quest);
    Engine::Random random(GetPeriodSeed());
    // Each round swaps a picked entry to the end of the range still open. With four entries, n = 4
    // and k = 1 swap entries 1 and 3, and n = 3 goes on with the first three.
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        const int k = random.Range(0, n);
        std::swap(list[k], list[n - 1]);
    }
    // A negative selection count becomes 0 before the unsigned cast, where -1 would turn into a
    // huge number and keep the whole list.
    list.resize(std::min<std::size_t>(list.size(), static_cast<std::size_t>(std::max(0, GetQuestSelectionCount()))));
    return list;
}

void PeriodicQuestService::Reset()
{
    // Dropped while the slots whose events they follow still exist; the slots themselves go last.
    _slotSubscriptions.clear();
    // Walks a copy, so a change to _quests during Deactivate can't invalidate the loop.
    for (const auto& [id, quest] : std::vector(_quests.begin(), _quests.end())) quest->Deactivate();
    _quests.clear();
    _waitingToActivation.clear();
    _inProgress.clear();
    _success.clear();
    _failed.clear();
    GrantedTags.clear();
    _slots.clear();
}

void PeriodicQuestService::RebuildState(const PeriodicQuestsServiceSaveData* saveData)
{
    // 1. The period of now.
    CalculatePeriodBounds(_timeService ? _timeService->GetCurrentTime() : Engine::DateTime(), _periodStartUtc, _periodEndUtc);
    // 2. The record only of this very period.
    std::map<std::int32_t, const PeriodicQuestRecordSaveData*> index;
    // The map sorts by id, so this list keeps the saved order for quests that have to be added
    // back.
    std::vector<std::int32_t> indexOrder;
    // Both ends must match; a saved period with the same start but another end is ignored, and its
    // quests start afresh.
    if (saveData && saveData->PeriodStartTicks == _periodStartUtc.Ticks() && saveData->PeriodEndTicks == _periodEndUtc.Ticks())
        for (const auto& record : saveData->QuestRecords) {
            // A repeated id is listed once, and its last record wins.
            if (!index.count(record.QuestId)) indexOrder.push_back(record.QuestId);
            index[record.QuestId] = &record;
        }
    // 3. Drop the old period.
    Reset();
    // 4. The entities: the seeded draw, kept to what the record holds.
    auto drawn = GetRandomQuestEntities();
    std::vector<std::shared_ptr<QuestEntity>> chosen;
    // Drawn quests keep the order of the draw and the rest follow in saved order. A draw of 3, 1,
    // 4, 2, 5 with records for 2, 4 and 9 gives 4, 2, 9; if the database doesn't know 9, it is
    // left out.
    if (!index.empty()) {
        for (const auto& entity : drawn)
            if (index.count(entity->ID())) chosen.push_back(entity);
        if (chosen.size() < index.size())
            for (const auto id : indexOrder) {
                const bool present = std::any_of(chosen.begin(), chosen.end(), [id](const auto& e) { return e->ID() == id; });
                if (present) continue;
                if (auto entity = _database ? _database->GetQuestByEntityID(id) : nullptr) chosen.push_back(entity);
            }
    }
    // Still empty when no record fits the period or none of the saved ids is known.
    if (chosen.empty()) chosen = drawn;
    // 5. Quests and slots.
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const auto& entity = chosen[i];
        const auto found = index.find(entity->ID());
        const PeriodicQuestRecordSaveData* record = found == index.end() ? nullptr : found->second;
        std::optional<Korrin::RPG::Quests::QuestSaveData> state;
        if (record && !record->QuestSaveData.empty())
            state = Korrin::RPG::Quests::QuestSaveDataJson::TryRead(record->QuestSaveData, entity->Name);
        auto quest = CreateQuest(entity, state ? &*state : nullptr);
        // Rewards go by position and not by quest, so the order of chosen decides which quest gets
        // which definition. Slots beyond the end of the list get none.
        const SeasonQuestRewardSlotDefinition* reward = _rewards && i < _rewards->Slots.size() ? &_rewards->Slots[i] : nullptr;
        // Reward states come from the record even if its quest text can't be read. A number
        // outside 0 to 2, such as 7, becomes Locked.
        const auto clampState = [](std::int32_t value) {
            return value >= 0 && value <= 2 ? static_cast<RewardState>(value) : RewardState::Locked;
        };
        _slots.push_back(std::make_unique<SeasonQuestSlot>(static_cast<int>(i), quest, reward, _periodEndUtc, IsDaily(),
                                                           record ? clampState(record->FreeRewardState) : RewardState::Locked,
                                                           record ? clampState(record->BonusRewardState) : RewardState::Locked));
    }
    // 6. File each quest by its state.
    for (const auto& slot : _slots) {
        // Activation waits until all slots exist, because a state change it raises reaches
        // QuestChanged, which looks for the quest's slot.
        const auto& quest = slot->Quest();
        switch (quest->State()) {
        case QuestState::Success: _success.push_back(quest); break;
        case QuestState::Failed: _failed.push_back(quest); break;
        default: {
            const auto& entity = quest->QuestEntity();
            // One blocking tag is enough to hold a quest back, and so is one missing required tag;
            // an empty required list asks for nothing.
            const bool blocked = HasAnyTags(&entity->ActivationBlockedTags) ||
                                 (!entity->ActivationRequiredTags.empty() && !HasAllTags(&entity->ActivationRequiredTags));
            if (blocked)
                _waitingToActivation.push_back(quest);
            else
                ActivateQuest(quest);
        }
        }
    }
    // 7. Follow the reward states.
    for (const auto& slot : _slots) _slotSubscriptions.push_back(slot->OnRewardStateChanged.SubscribeScoped([this] { RecomputeAnyClaim(); }));
    // Needed once by hand, since the slots got their restored states before anyone followed them.
    RecomputeAnyClaim();
}

void PeriodicQuestService::QuestChanged(Quest* quest)
{
    // The rules come first, because the claim flag is computed from the reward states they may
    // change.
    if (auto* slot = GetSlot(quest)) slot->ApplyRules();
    RecomputeAnyClaim();
    Korrin::Saves::SaveSystem::Save(false);
}

void PeriodicQuestService::RecomputeAnyClaim()
{
    // Only free rewards count: an unlocked bonus reward alone leaves the flag false. The event is
    // raised on a change of the flag, not on each call.
    const bool any = std::any_of(_slots.begin(), _slots.end(), [](const auto& s) { return s->FreeRewardState() == RewardState::Unlocked; });
    if (any == _anyClaim) return;
    _anyClaim = any;
    OnAnyClaimChanged.Raise();
}

SeasonQuestSlot* PeriodicQuestService::GetSlot(const Quest* quest) const
{
    for (const auto& slot : _slots)
        if (slot->Quest().get() == quest) return slot.get();
    return nullptr;
}

void PeriodicQuestService::TryHandlePeriodChange()
{
    if (!_timeService) return;
    const auto now = ToUtc(_timeService->GetCurrentTime());
    // The end is exclusive, so a time equal to it no longer counts as inside the period.
    if (now < _periodEndUtc) return;
    // Only into another period: at the reset instant a clock that hasn't moved its next reset on
    // yet still names this one, and rebuilding it without its record would wipe its progress and
    // let its claimed rewards be claimed again.
    Engine::DateTime start, end;
    CalculatePeriodBounds(now, start, end);
    if (start == _periodStartUtc && end == _periodEndUtc) return;
    // Rebuilt without a record, since the progress belongs to the period just left. This comes
    // before the event, so its listeners find the new slots.
    RebuildState(nullptr);
    Korrin::Saves::SaveSystem::Save(false);
    OnPeriodChanged.Raise();
}

// Records are appended in slot order without clearing the list, so data has to arrive with no
// records.
void PeriodicQuestService::FillSaveData(PeriodicQuestsServiceSaveData& data) const
{
    data.Version = PeriodicQuestsServiceSaveData::SerializeVersion;
    data.PeriodStartTicks = _periodStartUtc.Ticks();
    data.PeriodEndTicks = _periodEndUtc.Ticks();
    for (const auto& slot : _slots) {
        if (!ShouldPersistQuest(*slot->Quest())) continue;
        PeriodicQuestRecordSaveData record;
        record.QuestId = slot->Quest()->QuestEntity()->ID();
        record.QuestSaveData = Korrin::RPG::Quests::QuestSaveDataJson::Write(slot->Quest()->GetSaveData());
        record.FreeRewardState = static_cast<std::int32_t>(slot->FreeRewardState());
        record.BonusRewardState = static_cast<std::int32_t>(slot->BonusRewardState());
        data.QuestRecords.push_back(std::move(record));
    }
}

} // namespace DragRacing::Quests
