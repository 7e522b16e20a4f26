/*
 * Runs the weekly quest period from one Monday to the next and asks the time service for a call at
 * its end. When that call or another check moves the period on, the next boundary is scheduled.
 */
#include "game/Quests/WeeklySeasonQuestsService.h"

#include "engine/core/Delegate.h"
#include "engine/core/TimeSpan.h"

namespace DragRacing::Quests {

WeeklySeasonQuestsService::WeeklySeasonQuestsService(std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> database,
                                                     std::shared_ptr<Korrin::Core::ITimeService> timeService,
                                                     std::shared_ptr<SeasonQuestRewardsData> rewards, const WeeklySeasonQuestsServiceSaveData* saveData)
    : PeriodicQuestService(std::move(database), std::move(timeService), std::move(rewards))
{
    // Runs here because this class's overrides are not in effect during the base constructor.
    // ScheduleBoundary reads the period end, so it comes second.
    InitializePeriodicQuests(saveData);
    ScheduleBoundary();
}

void WeeklySeasonQuestsService::CalculatePeriodBounds(Engine::DateTime now, Engine::DateTime& start, Engine::DateTime& end) const
{
    const auto date = ToUtc(now).Date();
    // Days since Monday, with Sunday as 0: Monday gives (1 + 6) % 7 = 0, Wednesday 2 and Sunday 6.
    const int back = (static_cast<int>(date.DayOfWeek()) + 6) % 7;
    start = Engine::DateTime::SpecifyKind(date.AddDays(-back), Engine::DateTimeKind::Utc);
    end = start.AddDays(7);
}

void WeeklySeasonQuestsService::TryHandlePeriodChange()
{
    // At Monday 00:00 itself the new week has begun.
    const auto end = PeriodEndUtc();
    PeriodicQuestService::TryHandlePeriodChange();
    // Scheduling only when the end has moved keeps repeated checks within a week from adding more
    // calls for the same boundary.
    if (PeriodEndUtc() != end) ScheduleBoundary();
}

void WeeklySeasonQuestsService::ScheduleBoundary()
{
    if (!_timeService) return;
    std::weak_ptr<WeeklySeasonQuestsService*> lifetime = _lifetime;
    _timeService->InvokeAt(PeriodEndUtc(), Engine::Delegate<void()>::FromFunction([lifetime] {
        if (auto alive = lifetime.lock()) (*alive)->TryHandlePeriodChange();
    }));
}

WeeklySeasonQuestsServiceSaveData WeeklySeasonQuestsService::GetServiceSaveData() const
{
    WeeklySeasonQuestsServiceSaveData data;
    FillSaveData(data);
    // The weekly section stores 0 here whatever FillSaveData wrote.
    data.UsedAds = 0;
    return data;
}

} // namespace DragRacing::Quests
