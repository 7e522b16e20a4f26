/*
 * Joins the shared reward track view to the trophy road interface, adding no behaviour.
 */
#pragma once

#include "game/UI/RewardTracks/ITrophyRoadView.h"
#include "game/UI/RewardTracks/RewardTrackView.h"

namespace DragRacing::UI {

class TrophyRoadView : public RewardTrackView, public ITrophyRoadView {};

} // namespace DragRacing::UI
