#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "game/RewardSystems/RewardState.h"
#include "game/RewardSystems/RewardSystemTierData.h"
#include "game/RewardSystems/RewardSystemTierProgression.h"

namespace DragRacing::RewardSystems {

class BaseRewardsSystem;

// One tier of a running track: its progression and the state of its two slots.
class RewardSystemTier {
public:
    RewardSystemTier(BaseRewardsSystem& track, const RewardSystemTierData& data, std::int32_t unlockThreshold);

    Engine::Event<> OnRewardStateChanged; // every write of either state, changed or not

    BaseRewardsSystem& Track() const { return *_track; }
    const RewardSystemTierData& Data() const { return *_data; }
    std::int32_t TierNumber() const { return _data->Tier; }
    const TierRewards& Rewards() const { return _data->Rewards; }
    RewardSystemTierProgression Progression;
    std::int32_t UnlockThreshold() const { return _unlockThreshold; }
    RewardState FreeRewardState() const { return _freeRewardState; }
    RewardState BonusRewardState() const { return _bonusRewardState; }
    RewardState GetRewardState(bool bonus) const { return bonus ? _bonusRewardState : _freeRewardState; }

    bool IsCompleted() const;
    bool IsUnlocked() const;
    bool IsCurrent() const;
    bool AnyClaim() const;

    void SetFreeRewardState(RewardState state);
    void SetBonusRewardState(RewardState state);
    void SetRewardState(RewardState state, bool bonus);
    // A completed tier's locked slots open (a Sealed bonus only where locks are waived).
    void TryUnlockRewards();
    void TryClaimFreeReward();
    void TryClaimBonusReward();

private:
    BaseRewardsSystem* _track;
    const RewardSystemTierData* _data;
    std::int32_t _unlockThreshold = 0;
    RewardState _freeRewardState = RewardState::Locked;
    RewardState _bonusRewardState = RewardState::Locked;
};

} // namespace DragRacing::RewardSystems
