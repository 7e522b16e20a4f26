/*
 * Derives the player's level from the completed tiers of a track and announces it when it changes.
 * Each points event recomputes the level from all tiers, so one event that completes tiers 3 to 5
 * raises a single level change to 5, and a loss of points can lower it.
 */
#include "game/RewardSystems/TrophyRoad.h"

#include <algorithm>

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Autoplay/AutoplayLogger.h"

namespace DragRacing::RewardSystems {

TrophyRoad::TrophyRoad(std::shared_ptr<RewardSystemData> data, const BaseRewardsSystemSaveData* saveData,
                       Korrin::RPG::AccountActor* accountActor, bool locksWaived)
    : BaseRewardsSystem(std::move(data), saveData, accountActor, locksWaived)
{
    // Assigned directly, so the starting level raises no event.
    _localUserLevel = ComputeLevel();
    // The first subscriber, so the level is current before any screen handles the change.
    _pointsChanged = OnPointsChanged.SubscribeScoped([this] { UpdateLevel(); });
}

std::int32_t TrophyRoad::ComputeLevel() const
{
    // Stays 0 when no tier is completed.
    std::int32_t level = 0;
    for (const auto& tier : Tiers())
        if (tier->IsCompleted()) level = std::max(level, tier->TierNumber());
    return level;
}

void TrophyRoad::UpdateLevel()
{
    const std::int32_t level = ComputeLevel();
    if (level == _localUserLevel) return;
    // Stored before raising, so a handler that reads LocalUserLevel gets the new value.
    _localUserLevel = level;
    _onLocalUserLevelChanged.Raise(level);
}

void TrophyRoad::LogRewardClaimed(RewardSystemTier* tier, bool bonus)
{
    using Korrin::Architecture::ServiceLocatorScope;
    if (auto analytics = Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogTrophyRoadClaimed(tier->TierNumber(), bonus);
    AutoplayLogger::LogTrophyRoadClaim(tier->TierNumber(), bonus);
}

} // namespace DragRacing::RewardSystems
