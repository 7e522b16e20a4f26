#pragma once

#include "game/RewardSystems/BaseRewardsSystem.h"

namespace DragRacing::UI {

// The one bar of a track screen: a tier per step, the first step starting half full (a value
// below 1 becomes value x 0.5 + 0.5).
inline void RewardTrackProgress(const RewardSystems::BaseRewardsSystem& track, float& current, float& max)
{
    track.ComputeUniformProgressValues(current, max);
    if (current < 1) current = current * 0.5f + 0.5f;
}

} // namespace DragRacing::UI
