/*
 * Spreads a tier's data over the row's label, border and two slot widgets, leaving the slots'
 * drawing to RewardSlotDataPresenter. SetSlots has to precede the state calls, since a slot widget
 * reads its lock from the data it has stored.
 */
#include "game/UI/RewardTracks/RewardSystemTierView.h"

#include <string>

namespace DragRacing::UI {

void RewardSystemTierView::SetTierNumber(std::int32_t tierNumber)
{
    if (auto* label = _tierNumber.Get()) label->Text = std::to_string(tierNumber);
}

void RewardSystemTierView::SetSlots(const RewardSystems::RewardSlotData* freeSlot, const RewardSystems::RewardSlotData* bonusSlot)
{
    if (auto* slot = _freeSlot.Get()) slot->SetData(freeSlot);
    if (auto* slot = _bonusSlot.Get()) slot->SetData(bonusSlot);
}

// With locksWaived true the slot shows its plain claim, even when its lock is Ads.
void RewardSystemTierView::SetFreeSlotState(RewardSystems::RewardState state, bool locksWaived)
{
    if (auto* slot = _freeSlot.Get()) slot->SetState(state, locksWaived);
}

void RewardSystemTierView::SetBonusSlotState(RewardSystems::RewardState state, bool locksWaived)
{
    if (auto* slot = _bonusSlot.Get()) slot->SetState(state, locksWaived);
}

void RewardSystemTierView::SetBorderShowState(bool show)
{
    if (auto* border = _border.Get()) border->SetActive(show);
}

// A new reference field has to be added both here and in RemapAfterClone: left out here, the clone
// lacks it; left out there, it still points at the source's part.
Engine::Component* RewardSystemTierView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RewardSystemTierView>();
    CopyViewTo(*copy);
    copy->_tierNumber = _tierNumber;
    copy->_freeSlot = _freeSlot;
    copy->_bonusSlot = _bonusSlot;
    copy->_border = _border;
    return copy;
}

void RewardSystemTierView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _tierNumber = map.Map(_tierNumber);
    _freeSlot = map.Map(_freeSlot);
    _bonusSlot = map.Map(_bonusSlot);
    _border = map.Map(_border);
}

} // namespace DragRacing::UI
