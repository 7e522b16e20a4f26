/*
 * Contract between a tier's presenter and its row: the slots' contents, their states and the
 * border are set separately, so each can be refreshed alone.
 */
#pragma once

#include <cstdint>

#include "framework/Architecture/MVP/IView.h"
#include "game/RewardSystems/RewardSlotData.h"
#include "game/RewardSystems/RewardState.h"

namespace DragRacing::UI {

class IRewardSystemTierView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetTierNumber(std::int32_t tierNumber) = 0;
    // The slots are borrowed from the tier's rewards and must outlive their use.
    virtual void SetSlots(const RewardSystems::RewardSlotData* freeSlot, const RewardSystems::RewardSlotData* bonusSlot) = 0;
    // Call it after SetSlots, as the advertisement marker depends on the slot's lock.
    virtual void SetFreeSlotState(RewardSystems::RewardState state, bool locksWaived) = 0;
    virtual void SetBonusSlotState(RewardSystems::RewardState state, bool locksWaived) = 0;
    virtual void SetBorderShowState(bool show) = 0;
};

} // namespace DragRacing::UI
