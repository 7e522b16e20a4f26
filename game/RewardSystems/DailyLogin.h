#pragma once

#include <memory>

#include "engine/core/DateTime.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/ITimeService.h"
#include "game/RewardSystems/BaseRewardsSystem.h"
#include "game/RewardSystems/DailyLoginSaveData.h"

namespace DragRacing::RewardSystems {

// One point per game day on which the game runs. The same once-a-day step starts the new game
// day for the meta-game: the daily counters the fuel, ticket, sponsor and booster services read
// go back to zero. The device clock is the only authority on the day: a clock set back counts
// nothing until the saved day has passed, and any number of skipped days counts once.
class DailyLogin final : public BaseRewardsSystem {
public:
    // The counters set back at each new game day, in this order.
    static constexpr std::int32_t DailyCounters[] = {140, 155, 156, 227, 171};

    DailyLogin(std::shared_ptr<RewardSystemData> data, const DailyLoginSaveData* saveData, Korrin::RPG::AccountActor* accountActor,
               std::shared_ptr<Korrin::Core::ITimeService> timeService);
    ~DailyLogin() override;

    Engine::DateTime LastLogin() const { return _lastLogin; }
    Engine::DateTime DayResetTime() const { return _timeService->GetDayResetTime(); }

    void TryHandleNewDay();
    DailyLoginSaveData GetSaveData() const;
    void Dispose() override;

protected:
    void LogRewardClaimed(RewardSystemTier* tier, bool bonus) override;

private:
    std::shared_ptr<Korrin::Core::ITimeService> _timeService;
    Engine::Ref<Korrin::RPG::RPGAttributesComponent> _attributes;
    Engine::DateTime _lastLogin = Engine::DateTime::MinValue();
    Engine::ScopedSubscription _dayReseted;
};

} // namespace DragRacing::RewardSystems
