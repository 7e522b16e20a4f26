#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/ScopedSubscription.h"
#include "game/RewardSystems/BaseRewardsSystem.h"
#include "game/Users/ILocalUserLevelProvider.h"

namespace DragRacing::RewardSystems {

// The main progression track, climbed with trophy-road points (one per race won). Its highest
// completed tier is the player's level, which the users service shows and publishes. Every
// slot of a completed tier unlocks and is claimed directly.
class TrophyRoad final : public BaseRewardsSystem, public Users::ILocalUserLevelProvider {
public:
    TrophyRoad(std::shared_ptr<RewardSystemData> data, const BaseRewardsSystemSaveData* saveData,
               Korrin::RPG::AccountActor* accountActor, bool locksWaived);

    std::int32_t LocalUserLevel() const override { return _localUserLevel; }
    Engine::Event<std::int32_t>& OnLocalUserLevelChanged() override { return _onLocalUserLevelChanged; }

protected:
    void LogRewardClaimed(RewardSystemTier* tier, bool bonus) override;

private:
    std::int32_t ComputeLevel() const;
    void UpdateLevel();

    std::int32_t _localUserLevel = 0;
    Engine::Event<std::int32_t> _onLocalUserLevelChanged;
    Engine::ScopedSubscription _pointsChanged;
};

} // namespace DragRacing::RewardSystems
