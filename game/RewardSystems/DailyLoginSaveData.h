#pragma once

#include "engine/core/DateTime.h"
#include "game/RewardSystems/BaseRewardsSystemSaveData.h"

namespace DragRacing::RewardSystems {

// The daily-login track plus the start of the last game day that was counted.
class DailyLoginSaveData : public BaseRewardsSystemSaveData {
public:
    Engine::DateTime LastLogin; // kind not stored

    void Serialize(Engine::BinaryWriter& writer) const override;
    static DailyLoginSaveData Load(Engine::BinaryReader& reader);
};

} // namespace DragRacing::RewardSystems
