/*
 * Fetches the services the cars shop needs from the Application scope, builds the shop from them
 * and registers it there. The cars service, the garage and the account must be registered before
 * it runs.
 */
#include "game/Cars/InitializeCarsShopService.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "game/Cars/CarsService.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/GarageService.h"
#include "game/Cars/IFeaturedShopOffers.h"

namespace DragRacing::Cars {

void InitializeCarsShopService::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto cars = locator.Get<CarsService>(ServiceLocatorScope::Application);
    auto garage = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    if (!cars || !garage || !actor) {
        Engine::Log::Error("[InitializeCarsShopService] CarsService, GarageService and AccountActor must be registered in Application scope.");
        // The task has to report its end on this path too, and the return keeps the shop from
        // being built on a null service.
        Done(false);
        return;
    }
    // The featured offers when their start-up ran before this one; the shop lists none without.
    auto featured = locator.Get<Services::IFeaturedShopOffers>(ServiceLocatorScope::Application);
    auto shop = std::make_shared<CarsShopService>(_database, cars, garage, _packCollection, actor.get(), _controlSkinCatalog, featured);
    // Set before the shop is registered, so whoever finds it in the locator already gets it with
    // its claim windows.
    shop->SetClaimWindows(_claimWindows);
    locator.Register<CarsShopService>(shop, ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Cars
