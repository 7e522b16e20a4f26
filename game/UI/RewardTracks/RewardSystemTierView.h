#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/RewardTracks/IRewardSystemTierView.h"
#include "game/UI/RewardTracks/RewardSlotDataPresenter.h"

namespace DragRacing::UI {

// A tier row: its number, the free and the bonus slot, and the highlight of the current tier.
class RewardSystemTierView : public Korrin::Architecture::MVP::View, public IRewardSystemTierView {
public:
    void SetTierNumber(std::int32_t tierNumber) override;
    void SetSlots(const RewardSystems::RewardSlotData* freeSlot, const RewardSystems::RewardSlotData* bonusSlot) override;
    void SetFreeSlotState(RewardSystems::RewardState state, bool locksWaived) override;
    void SetBonusSlotState(RewardSystems::RewardState state, bool locksWaived) override;
    void SetBorderShowState(bool show) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<Engine::TextLabel> _tierNumber;
    Engine::Ref<RewardSlotDataPresenter> _freeSlot;
    Engine::Ref<RewardSlotDataPresenter> _bonusSlot;
    Engine::Ref<Engine::GameObject> _border;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI
