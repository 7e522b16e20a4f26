/*
 * Builds the season runtime service from the reward storage asset set on the task and from the
 * remote configuration, account and clock in the Application scope. A missing piece is logged and
 * leaves nothing registered, so code that looks the service up must accept null.
 */
#include "game/Tasks/InitializeSeason.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "game/Cars/CarsShopService.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/SeasonRuntimeService.h"

namespace DragRacing::Services {

void InitializeSeason::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    // The interface entry is the key for the once-only check: a second run neither rebuilds the
    // service nor hands it to a shop again.
    if (locator.Get<RewardSystems::ISeasonRuntimeService>(ServiceLocatorScope::Application)) {
        Done(true);
        return;
    }
    auto remote = locator.Get<ZorvaneRemoteConfig>(ServiceLocatorScope::Application);
    if (!_rewardStorage) {
        Engine::Log::Warning("[Season] Reward storage asset is missing. Season runtime service will not be created.");
    } else if (!remote) {
        Engine::Log::Warning("[Season] ZorvaneRemoteConfig is not registered. Season runtime service will not be created.");
    } else {
        auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
        auto time = locator.Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
        auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
        if (!time || !actor) {
            Engine::Log::Error("[Season] Missing required dependencies. Season runtime service will not be created.");
        } else {
            // The save is optional: without one the service gets a null season record.
            auto service = std::make_shared<SeasonRuntimeService>(remote, _rewardStorage, save ? &save->Season : nullptr, actor.get(), time);
            // The shop is optional too, but it has to be registered by now, because a later run
            // returns early and would not hand the season over.
            if (auto shop = locator.Get<Cars::CarsShopService>(ServiceLocatorScope::Application)) shop->SetSeason(service);
            locator.Register<SeasonRuntimeService>(service, ServiceLocatorScope::Application);
            locator.Register<RewardSystems::ISeasonRuntimeService>(service, ServiceLocatorScope::Application);
        }
    }
    Done(true);
}

} // namespace DragRacing::Services
