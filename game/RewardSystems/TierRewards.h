/*
 * Pairs a tier's free slot with its bonus slot.
 */
#pragma once

#include "game/RewardSystems/RewardSlotData.h"

namespace DragRacing::RewardSystems {

struct TierRewards {
    RewardSlotData Free;
    RewardSlotData Bonus;
};

} // namespace DragRacing::RewardSystems
