/*
 * Answers what one tier of a track allows right now. The point tests read the owning track's live
 * points at each call, while the two slot states are kept here and change through the setters.
 * Claims go back to the track. The track and the tier data are held by plain pointers, so both
 * must outlive the tier.
 */
#include "game/RewardSystems/RewardSystemTier.h"

#include "game/RewardSystems/BaseRewardsSystem.h"

namespace DragRacing::RewardSystems {

RewardSystemTier::RewardSystemTier(BaseRewardsSystem& track, const RewardSystemTierData& data, std::int32_t unlockThreshold)
    : _track(&track), _data(&data), _unlockThreshold(unlockThreshold)
{
    Progression.TierNumber = data.Tier;
    // Totals are cumulative, so the span is the difference: 250 required with a threshold of 100
    // leaves 150.
    Progression.RequiredPoints = data.RequiredPoints - unlockThreshold;
}

bool RewardSystemTier::IsCompleted() const { return _track->Points() >= _data->RequiredPoints; }

bool RewardSystemTier::IsUnlocked() const { return _track->Points() >= _unlockThreshold; }

bool RewardSystemTier::IsCurrent() const
{
    const auto* inProgress = _track->TierInProgress();
    // With tier 3 in progress, tier 2 is the current one; with none in progress, no tier is.
    return inProgress && inProgress->TierNumber() - 1 == TierNumber();
}

bool RewardSystemTier::AnyClaim() const
{
    const auto& bonus = _data->Rewards.Bonus;
    return (_freeRewardState == RewardState::Unlocked && !_data->Rewards.Free.Empty()) ||
           (_bonusRewardState == RewardState::Unlocked && (bonus.Lock != RewardLockType::Sealed || _track->LocksWaived()) &&
            !bonus.Empty());
}

void RewardSystemTier::SetFreeRewardState(RewardState state)
{
    _freeRewardState = state;
    OnRewardStateChanged.Raise();
}

void RewardSystemTier::SetBonusRewardState(RewardState state)
{
    _bonusRewardState = state;
    OnRewardStateChanged.Raise();
}

void RewardSystemTier::SetRewardState(RewardState state, bool bonus)
{
    if (bonus) {
        SetBonusRewardState(state);
    } else {
        SetFreeRewardState(state);
    }
}

void RewardSystemTier::TryUnlockRewards()
{
    // A slot in another state is left alone and raises no event. Completion is not tested here, so
    // the caller must.
    if (_freeRewardState == RewardState::Locked) SetFreeRewardState(RewardState::Unlocked);
    if (_bonusRewardState == RewardState::Locked && (_data->Rewards.Bonus.Lock != RewardLockType::Sealed || _track->LocksWaived()))
        SetBonusRewardState(RewardState::Unlocked);
}

void RewardSystemTier::TryClaimFreeReward() { _track->TryClaimReward(this, false); }

void RewardSystemTier::TryClaimBonusReward() { _track->TryClaimReward(this, true); }

} // namespace DragRacing::RewardSystems
