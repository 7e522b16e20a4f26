/*
 * Adds nothing to IRewardTrackView but a distinct type for the window presenter's template
 * argument.
 */
#pragma once

#include "game/UI/RewardTracks/IRewardTrackView.h"

namespace DragRacing::UI {

class IDailyLoginView : public virtual IRewardTrackView {};

} // namespace DragRacing::UI
