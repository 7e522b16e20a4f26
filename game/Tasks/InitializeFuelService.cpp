#include "game/Tasks/InitializeFuelService.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/ITimeService.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Saves/SlotSharedSaveData.h"
#include "game/Services/FuelService.h"

namespace DragRacing::Services {

void InitializeFuelService::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto time = locator.Get<Korrin::Core::ITimeService>(ServiceLocatorScope::Application);
    auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    auto fuel = items ? items->GetItemByEntityID(_fuelItem) : nullptr;
    if (!actor || !time || !fuel) {
        Engine::Log::Error("[InitializeFuelService] AccountActor, ITimeService and the fuel item must be registered in Application scope.");
        Done(false);
        return;
    }
    auto save = locator.Get<Saves::SlotSharedSaveData>(ServiceLocatorScope::Application);
    const Engine::DateTime lastRefill = save ? save->FuelService.LastRefill : Engine::DateTime::MinValue();
    auto service = std::make_shared<FuelService>(actor.get(), fuel, items->GetRarityByEntityID(_fuelRarity), time, lastRefill,
                                                 FuelService::RefillPeriodFromMinutes(refillTimeInMinutes),
                                                 items->GetItemByEntityID(_refillCurrency), true);
    // Two live services would both grant the timed refill.
    if (auto previous = locator.Get<FuelService>(ServiceLocatorScope::Application)) previous->Dispose();
    locator.Register<FuelService>(service, ServiceLocatorScope::Application);
    if (_applyUnlimitedFuel) {
        // No save of its own: the tank is filled again at every start, and a save here, before
        // the first cloud synchronisation has answered, would read as local progress on a new
        // device and hold the cloud restore as a conflict.
        service->ApplyUnlimitedFuel();
    }
    Done(true);
}

} // namespace DragRacing::Services
