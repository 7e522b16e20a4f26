#pragma once

#include <memory>
#include <vector>

#include "game/RewardSystems/RewardSlotData.h"

namespace DragRacing::Quests {

// The free and bonus reward of one slot position (their locks are not consulted).
struct SeasonQuestRewardSlotDefinition {
    RewardSystems::RewardSlotData Free;
    RewardSystems::RewardSlotData Bonus;
};

// The rewards of a period's slots, by position.
struct SeasonQuestRewardsData {
    static constexpr int ExpectedSlotCount = 5;
    std::vector<SeasonQuestRewardSlotDefinition> Slots;
};

} // namespace DragRacing::Quests
