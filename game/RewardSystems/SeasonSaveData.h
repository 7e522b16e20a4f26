#pragma once

#include <cstdint>
#include <string>

#include "game/RewardSystems/BaseRewardsSystemSaveData.h"

namespace DragRacing::RewardSystems {

// The current season's track plus the season's identity and window; zeros and an empty id
// when no season ran.
class SeasonSaveData : public BaseRewardsSystemSaveData {
public:
    std::string SeasonId;
    std::int32_t RewardStorageId = 0;
    std::int64_t StartUtcTicks = 0;
    std::int64_t EndUtcTicks = 0;

    void Serialize(Engine::BinaryWriter& writer) const override;
    static SeasonSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::RewardSystems
