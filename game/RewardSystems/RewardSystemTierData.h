#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Format.h"
#include "game/RewardSystems/TierRewards.h"

namespace DragRacing::RewardSystems {

// One tier of a track: its number, the cumulative points that complete it and its two slots.
struct RewardSystemTierData {
    std::string Comment; // an editor note
    std::int32_t Tier = 0;
    std::int32_t RequiredPoints = 0;
    TierRewards Rewards;

    std::string Title() const { return Engine::Format("Tier:{0} Required:{1} Comment:{2}", Tier, RequiredPoints, Comment); }
};

} // namespace DragRacing::RewardSystems
