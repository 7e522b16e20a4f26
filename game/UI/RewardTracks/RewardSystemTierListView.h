/*
 * Fixes the list view's item type to a tier pointer and adds no behaviour.
 */
#pragma once

#include "framework/UI/ListView.h"
#include "game/RewardSystems/RewardSystemTier.h"

namespace DragRacing::UI {

class RewardSystemTierListView : public Korrin::UI::ListView<RewardSystems::RewardSystemTier*> {};

} // namespace DragRacing::UI
