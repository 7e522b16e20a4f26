/*
 * Gives season rewards their own view type over the reward track interface.
 */
#pragma once

#include "game/UI/RewardTracks/IRewardTrackView.h"

namespace DragRacing::UI {

class ISeasonRewardsView : public virtual IRewardTrackView {};

} // namespace DragRacing::UI
