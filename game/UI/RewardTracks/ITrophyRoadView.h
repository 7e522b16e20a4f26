/*
 * Adds nothing to the shared track contract but its own type.
 */
#pragma once

#include "game/UI/RewardTracks/IRewardTrackView.h"

namespace DragRacing::UI {

class ITrophyRoadView : public virtual IRewardTrackView {};

} // namespace DragRacing::UI
