/*
 * Two start-up steps build the daily and the weekly season quest services. Each gathers its
 * dependencies from the Application scope and fails with a log line if a required one is missing.
 * It then disposes the previous service, builds the new one over the matching save record and
 * registers it twice: under its own type and as a QuestService with a string id.
 */
#include "game/Tasks/InitializeSeasonQuestsServices.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/GameDatabase.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Quests/DailySeasonQuestsService.h"
#include "game/Quests/SeasonQuestsContent.h"
#include "game/Quests/WeeklySeasonQuestsService.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace DragRacing::Quests {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// Looks for the database under its quest type first, then under the general GameDatabase type with
// the same id. The cast gives null when that entry is missing or is another kind of database, and
// the callers treat null as not registered.
std::shared_ptr<Korrin::RPG::Quests::QuestsGameDatabase> Database(const char* id)
{
    auto& locator = AppServiceLocator::Instance();
    if (auto quests = locator.Get<Korrin::RPG::Quests::QuestsGameDatabase>(ServiceLocatorScope::Application, id)) return quests;
    return std::dynamic_pointer_cast<Korrin::RPG::Quests::QuestsGameDatabase>(locator.Get<Korrin::Core::GameDatabase>(ServiceLocatorScope::Application, id));
}

} // namespace

void InitializeDailySeasonQuestsService::Activate()
{
    BaseTask::Activate();
    // Both steps make this call before building their service, so neither depends on the other
    // having run.
    SeasonQuestsContent::RegisterConditionKinds();
    auto& locator = AppServiceLocator::Instance();
    auto time = locator.Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
    auto database = Database("DailySeasonQuests");
    auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    // Checked before the old service is touched, so a failed run leaves the earlier one registered
    // and undisposed. The save is not part of the test: without it the service gets a null record.
    if (!time || !database || !actor || !items) {
        Engine::Log::Error("[InitializeDailySeasonQuestsService] ITimeService, the \"DailySeasonQuests\" database, AccountActor and the items must be registered.");
        Done(false);
        return;
    }
    if (auto previous = locator.Get<DailySeasonQuestsService>(ServiceLocatorScope::Application)) previous->Dispose();
    auto service = std::make_shared<DailySeasonQuestsService>(database, items->GetItemByEntityID(_seasonBoosterItemEntity),
                                                              items->GetItemByEntityID(_refillItemEntity), items->GetRarityByEntityID(_ratiry),
                                                              actor.get(), time, _rewardsData, save ? &save->DailySeasonQuests : nullptr);
    locator.Register<DailySeasonQuestsService>(service, ServiceLocatorScope::Application);
    // The id keeps this entry apart from the weekly one, which is registered under the same
    // QuestService type.
    locator.Register<Korrin::RPG::Quests::QuestService>(service, ServiceLocatorScope::Application, "DailySeasonQuests");
    Done(true);
}

void InitializeWeeklySeasonQuestsService::Activate()
{
    BaseTask::Activate();
    SeasonQuestsContent::RegisterConditionKinds();
    auto& locator = AppServiceLocator::Instance();
    auto time = locator.Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
    auto database = Database("WeeklySeasonQuests");
    auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    // The weekly service takes no account or items, so only the clock and the database can fail
    // this step.
    if (!time || !database) {
        Engine::Log::Error("[InitializeWeeklySeasonQuestsService] ITimeService and the \"WeeklySeasonQuests\" database must be registered.");
        Done(false);
        return;
    }
    if (auto previous = locator.Get<WeeklySeasonQuestsService>(ServiceLocatorScope::Application)) previous->Dispose();
    auto service = std::make_shared<WeeklySeasonQuestsService>(database, time, _rewardsData, save ? &save->WeeklySeasonQuests : nullptr);
    locator.Register<WeeklySeasonQuestsService>(service, ServiceLocatorScope::Application);
    locator.Register<Korrin::RPG::Quests::QuestService>(service, ServiceLocatorScope::Application, "WeeklySeasonQuests");
    Done(true);
}

} // namespace DragRacing::Quests
