#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "framework/RPG/Quests/Quest.h"
#include "game/Quests/SeasonQuestRewardsData.h"
#include "game/RewardSystems/RewardState.h"

namespace DragRacing::Quests {

// One drawn quest of a period with its free and bonus reward states. The free reward unlocks
// when the quest succeeds, the bonus once the free one is claimed.
class SeasonQuestSlot {
public:
    using RewardState = RewardSystems::RewardState;

    SeasonQuestSlot(int slotIndex, std::shared_ptr<Korrin::RPG::Quests::Quest> quest, const SeasonQuestRewardSlotDefinition* reward,
                    Engine::DateTime endDateTimeUtc, bool isDaily, RewardState freeRewardState, RewardState bonusRewardState);

    Engine::Event<> OnRewardStateChanged;

    int SlotIndex() const { return _slotIndex; }
    const std::shared_ptr<Korrin::RPG::Quests::Quest>& Quest() const { return _quest; }
    const SeasonQuestRewardSlotDefinition* Reward() const { return _reward; }
    Engine::DateTime EndDateTimeUtc() const { return _endDateTimeUtc; }
    bool IsDaily() const { return _isDaily; }
    RewardState FreeRewardState() const { return _free; }
    RewardState BonusRewardState() const { return _bonus; }

    void SetFreeRewardState(RewardState state);
    void SetBonusRewardState(RewardState state);
    // The slot rules without raising the event (the service's quest hook).
    void ApplyRules();

private:
    void Set(RewardState& target, RewardState state);

    int _slotIndex;
    std::shared_ptr<Korrin::RPG::Quests::Quest> _quest;
    const SeasonQuestRewardSlotDefinition* _reward;
    Engine::DateTime _endDateTimeUtc;
    bool _isDaily;
    RewardState _free;
    RewardState _bonus;
};

} // namespace DragRacing::Quests
