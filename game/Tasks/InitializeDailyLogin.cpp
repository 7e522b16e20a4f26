/*
 * Checks the daily login content, gathers the account, clock and save, and puts a new DailyLogin
 * in the place of any earlier one. Missing or invalid content fails the task before anything
 * registered is touched, so an earlier login stays in service.
 */
#include "game/Tasks/InitializeDailyLogin.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "game/RewardSystems/DailyLogin.h"
#include "game/Saves/SlotSharedSaveData.h"

namespace DragRacing::RewardSystems {

void InitializeDailyLogin::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    // Validate returns the problem as text, or nothing when the content is good; a null _data
    // supplies its own text, so both cases share one error path.
    const auto broken = _data ? _data->Validate() : std::optional<std::string>("no daily login content is set");
    if (broken) {
        Engine::Log::Error("[InitializeDailyLogin] The daily login can't be built: " + *broken + ".");
        Done(false);
        return;
    }
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto time = locator.Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
    auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    // The old track stops following the reset before the new one counts the day.
    if (auto previous = locator.Get<DailyLogin>(ServiceLocatorScope::Application)) previous->Dispose();
    // The record pointer leads into the save object itself, not to a copy, and is null without a
    // save.
    auto login = std::make_shared<DailyLogin>(_data, save ? &save->DailyLogin : nullptr, actor.get(), time);
    locator.Register<DailyLogin>(login, ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::RewardSystems
