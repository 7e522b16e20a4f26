/*
 * Counts the daily periods in which all the daily quests succeeded, and completes the condition
 * when the count reaches Required. Refresh does the counting and runs from Listen, from
 * GetProgress and on the daily service's quest state changes, which Resolve subscribes to. Because
 * it runs so often, the start of the last counted period is kept and saved with the count.
 */
#include "game/Quests/AllDailySeasonQuestsCompletedQuestCondition.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Quests/DailySeasonQuestsService.h"

namespace DragRacing::Quests {

using Korrin::RPG::Quests::QuestConditionState;
using Korrin::RPG::Quests::QuestState;

void AllDailySeasonQuestsCompletedQuestConditionHandler::Resolve()
{
    // Once bound, it does not subscribe again. If no service is found, the next Refresh tries once
    // more.
    if (_dailyService) return;
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    std::shared_ptr<PeriodicQuestService> service = locator.Get<DailySeasonQuestsService>(ServiceLocatorScope::Application);
    // The service may also be registered as a general quest service under its id; the cast accepts
    // it only if it is periodic.
    if (!service)
        service = std::dynamic_pointer_cast<PeriodicQuestService>(
            locator.Get<Korrin::RPG::Quests::QuestService>(ServiceLocatorScope::Application, DailySeasonQuestsServiceId));
    if (!service) return;
    _dailyService = service;
    _stateChanged = service->OnQuestStateChanged.SubscribeScoped([this](Korrin::RPG::Quests::Quest*, QuestState, QuestState) { Refresh(); });
}

Engine::ScopedSubscription AllDailySeasonQuestsCompletedQuestConditionHandler::Listen()
{
    Resolve();
    Refresh();
    // The subscription is held in _stateChanged, so the caller gets an empty one.
    return {};
}

void AllDailySeasonQuestsCompletedQuestConditionHandler::Deactivate()
{
    _stateChanged = {};
    _dailyService.reset();
    CountingQuestConditionHandler::Deactivate();
}

float AllDailySeasonQuestsCompletedQuestConditionHandler::GetProgress()
{
    // Asking for progress can therefore add to the count, save and complete the condition.
    Refresh();
    return CountingQuestConditionHandler::GetProgress();
}

void AllDailySeasonQuestsCompletedQuestConditionHandler::Refresh()
{
    if (State() == QuestConditionState::Success) return;
    if (Required <= 0) {
        Success();
        return;
    }
    Resolve();
    // Without a daily service nothing is counted, but a count restored at the threshold still succeeds.
    const auto quests = _dailyService ? _dailyService->GetQuests() : decltype(_dailyService->GetQuests()){};
    // The empty check matters because all_of is true for an empty list, which would count a period
    // without quests.
    const bool all = !quests.empty() && std::all_of(quests.begin(), quests.end(), [](const auto& q) { return q->State() == QuestState::Success; });
    if (all) {
        const std::int64_t start = _dailyService->PeriodStartUtc().Ticks();
        // If a period starting at tick 1000 is completed, Current goes from 0 to 1 and 1000 is
        // stored. Further refreshes see 1000 again and add nothing until a period with another
        // start is completed.
        if (start != LastCountedDailyPeriodStartTicks) {
            // The start and the count change together before the save, so the period is not
            // counted again after a reload.
            LastCountedDailyPeriodStartTicks = start;
            Current += 1;
            Korrin::Saves::SaveSystem::Save(false);
        }
    }
    if (Current >= Required) Success();
}

std::shared_ptr<Korrin::RPG::Quests::QuestConditionSaveData> AllDailySeasonQuestsCompletedQuestConditionHandler::GetSaveData()
{
    auto record = std::make_shared<AllDailySeasonQuestsCompletedQuestConditionSaveData>();
    record->State = State();
    record->Current = Current;
    record->LastCountedDailyPeriodStartTicks = LastCountedDailyPeriodStartTicks;
    return record;
}

void AllDailySeasonQuestsCompletedQuestConditionHandler::LoadFromSaveData(const Korrin::RPG::Quests::QuestConditionSaveData& record)
{
    QuestConditionHandler::LoadFromSaveData(record);
    // A record of another type restores only the base part and leaves both counters as they are.
    if (const auto* own = dynamic_cast<const AllDailySeasonQuestsCompletedQuestConditionSaveData*>(&record)) {
        Current = own->Current;
        LastCountedDailyPeriodStartTicks = own->LastCountedDailyPeriodStartTicks;
    }
}

} // namespace DragRacing::Quests
