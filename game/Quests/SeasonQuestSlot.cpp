/*
 * Moves a slot's two rewards on from Locked as the quest succeeds and the free reward is claimed.
 * The constructor and both setters run ApplyRules after storing a state, so a state handed in from
 * outside is brought up to date at once.
 */
#include "game/Quests/SeasonQuestSlot.h"

namespace DragRacing::Quests {

SeasonQuestSlot::SeasonQuestSlot(int slotIndex, std::shared_ptr<Korrin::RPG::Quests::Quest> quest, const SeasonQuestRewardSlotDefinition* reward,
                                 Engine::DateTime endDateTimeUtc, bool isDaily, RewardState freeRewardState, RewardState bonusRewardState)
    : _slotIndex(slotIndex),
      _quest(std::move(quest)),
      _reward(reward),
      _endDateTimeUtc(endDateTimeUtc),
      _isDaily(isDaily),
      _free(freeRewardState),
      _bonus(bonusRewardState)
{
    ApplyRules();
}

void SeasonQuestSlot::ApplyRules()
{
    if (_free == RewardState::Locked && _quest && _quest->State() == Korrin::RPG::Quests::QuestState::Success) _free = RewardState::Unlocked;
    // Reads _free after the line above may have changed it. Only Locked moves, so a claimed reward
    // is not unlocked again.
    if (_bonus == RewardState::Locked && _free == RewardState::Claimed) _bonus = RewardState::Unlocked;
}

void SeasonQuestSlot::Set(RewardState& target, RewardState state)
{
    // Setting one state can move the other: claiming the free reward also unlocks a locked bonus.
    // Comparing both copies gives one event for the pair, and none when nothing changed.
    const auto free = _free, bonus = _bonus;
    target = state;
    ApplyRules();
    if (free != _free || bonus != _bonus) OnRewardStateChanged.Raise();
}

void SeasonQuestSlot::SetFreeRewardState(RewardState state) { Set(_free, state); }
void SeasonQuestSlot::SetBonusRewardState(RewardState state) { Set(_bonus, state); }

} // namespace DragRacing::Quests
