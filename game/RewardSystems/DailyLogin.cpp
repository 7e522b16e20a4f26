/*
 * Adds a once-a-day step to the reward track: it grants a login point and clears the daily
 * counters. The step is tried at construction and at each day-reset event, and returns early if
 * the current day was already counted. The point is not added directly; it goes through the point
 * attribute, whose change event the base class listens to.
 */
#include "game/RewardSystems/DailyLogin.h"

#include "engine/core/TimeSpan.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/RPGAttribute.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Autoplay/AutoplayLogger.h"

namespace DragRacing::RewardSystems {

DailyLogin::DailyLogin(std::shared_ptr<RewardSystemData> data, const DailyLoginSaveData* saveData,
                       Korrin::RPG::AccountActor* accountActor, std::shared_ptr<Korrin::Core::ITimeService> timeService)
    : BaseRewardsSystem(std::move(data), saveData, accountActor, false), _timeService(std::move(timeService))
{
    if (accountActor) _attributes = accountActor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
    if (_timeService) _dayReseted = _timeService->OnDayReseted().SubscribeScoped([this] { TryHandleNewDay(); });
    // Without a save the last login is the earliest possible date, so the call below counts today.
    _lastLogin = saveData ? saveData->LastLogin : Engine::DateTime::MinValue();
    // Has to follow the base constructor, whose attribute handler must already be listening when
    // the point is granted.
    TryHandleNewDay();
}

DailyLogin::~DailyLogin() { Dispose(); }

void DailyLogin::Dispose()
{
    _dayReseted = {};
    BaseRewardsSystem::Dispose();
}

void DailyLogin::TryHandleNewDay()
{
    if (!_timeService) return;
    const auto reset = _timeService->GetDayResetTime();
    // With the reset time at 06:00 on the 5th, the current day began at 06:00 on the 4th.
    const Engine::DateTime dayStart = reset - Engine::TimeSpan::FromHours(24);
    // Ticks only: the saved moment has no kind.
    if (_lastLogin.Ticks() >= dayStart.Ticks()) return;
    auto* attributes = _attributes.Get();
    if (attributes) {
        const auto& point = Data()->PointAttributeEntity;
        // A finished track gains no more points, but the counters below are still cleared.
        if (!IsFinished() && point)
            if (auto* attribute = attributes->GetAttributeByEntityID(point->ID())) {
                attribute->SetBaseValue(attribute->BaseValue() + 1);
                attributes->RecalculateAttribute(attribute);
            }
        for (const std::int32_t id : DailyCounters)
            if (auto* counter = attributes->GetAttributeByEntityID(id)) {
                counter->SetBaseValue(0);
                attributes->RecalculateAttribute(counter);
            }
    }
    // The day's start is stored, not the present moment, so a second call on the same day finds
    // equal ticks and returns.
    _lastLogin = dayStart;
    Korrin::Saves::SaveSystem::Save(false);
}

DailyLoginSaveData DailyLogin::GetSaveData() const
{
    DailyLoginSaveData data;
    const auto track = BaseRewardsSystem::GetSaveData();
    data.Points = track.Points;
    data.TiersClaimMask = track.TiersClaimMask;
    data.LastLogin = Engine::DateTime(_lastLogin.Ticks());
    return data;
}

void DailyLogin::LogRewardClaimed(RewardSystemTier* tier, bool bonus)
{
    using Korrin::Architecture::ServiceLocatorScope;
    if (auto analytics = Korrin::Architecture::AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogDailyLoginClaimed(tier->TierNumber());
    AutoplayLogger::LogDailyLoginClaim(tier->TierNumber(), bonus);
}

} // namespace DragRacing::RewardSystems
