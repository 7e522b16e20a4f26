#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/ITimeService.h"
#include "game/RewardSystems/BaseRewardsSystem.h"
#include "game/RewardSystems/SeasonConfigData.h"
#include "game/RewardSystems/SeasonSaveData.h"

namespace DragRacing::RewardSystems {

// A reward track that runs for a limited window. Its progress is restored only from a record
// of the same season id; claims are refused outside the window.
class Season final : public BaseRewardsSystem {
public:
    // Throws std::invalid_argument naming "config" or "timeService" when one is missing.
    Season(const SeasonConfigData* config, std::shared_ptr<RewardSystemData> data, std::optional<std::string> logo,
           std::optional<std::string> background, const SeasonSaveData* saveData, Korrin::RPG::AccountActor* accountActor,
           std::shared_ptr<Korrin::Core::ITimeService> timeService);
    ~Season() override;

    const std::string& SeasonId() const { return _seasonId; }
    std::int32_t RewardStorageId() const { return _rewardStorageId; }
    Engine::DateTime StartUtc() const { return _startUtc; }
    Engine::DateTime EndUtc() const { return _endUtc; }
    const std::optional<std::string>& Logo() const { return _logo; }
    const std::optional<std::string>& Background() const { return _background; }

    // From the clock at every read: upcoming before the start, expired from the end on.
    bool IsActive();
    bool IsUpcoming();
    bool IsExpired();

    void TryClaimReward(RewardSystemTier* tier, bool bonus) override;
    SeasonSaveData GetSaveData() const;
    void Dispose() override;

    // UTC kept, local converted; an unmarked time is read as UTC, as the remote section does.
    static Engine::DateTime ToUtc(Engine::DateTime value);

protected:
    void LogRewardClaimed(RewardSystemTier* tier, bool bonus) override;

private:
    void RefreshWindow();

    std::string _seasonId;
    std::int32_t _rewardStorageId = 0;
    Engine::DateTime _startUtc;
    Engine::DateTime _endUtc;
    std::optional<std::string> _logo;
    std::optional<std::string> _background;
    std::shared_ptr<Korrin::Core::ITimeService> _timeService;
    bool _isActive = false;
    bool _isUpcoming = false;
    bool _isExpired = false;
    Engine::ScopedSubscription _dayReseted;
};

} // namespace DragRacing::RewardSystems
