/*
 * RewardTrackView's overrides answer the calls made through IDailyLoginView, because both share
 * one virtual IRewardTrackView base.
 */
#pragma once

#include "game/UI/RewardTracks/IDailyLoginView.h"
#include "game/UI/RewardTracks/RewardTrackView.h"

namespace DragRacing::UI {

class DailyLoginView : public RewardTrackView, public IDailyLoginView {};

} // namespace DragRacing::UI
