/*
 * Fixes the list presenter's item type to a tier pointer and adds no behaviour.
 */
#pragma once

#include "framework/UI/ListPresenter.h"
#include "game/RewardSystems/RewardSystemTier.h"

namespace DragRacing::UI {

class RewardSystemTierListPresenter : public Korrin::UI::ListPresenter<RewardSystems::RewardSystemTier*> {};

} // namespace DragRacing::UI
