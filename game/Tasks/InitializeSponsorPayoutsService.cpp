/*
 * Resolves the coin item and a rarity from their configured ids and builds the sponsor payouts
 * over them, the account and the garage. Only the coin is required; without it the step fails and
 * an earlier service stays registered.
 */
#include "game/Tasks/InitializeSponsorPayoutsService.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Cars/GarageService.h"
#include "game/Services/SponsorPayoutsService.h"

namespace DragRacing::Services {

void InitializeSponsorPayoutsService::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    // A missing item database and an unknown coin id both end as null here, so the one test below
    // covers both, and items is known to be set after it.
    auto coins = items ? items->GetItemByEntityID(_coins) : nullptr;
    if (!coins) {
        Engine::Log::Error("[InitializeSponsorPayoutsService] The coin item must be registered with the items in Application scope.");
        Done(false);
        return;
    }
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto garage = locator.Get<GarageService>(ServiceLocatorScope::Application);
    auto service = std::make_shared<SponsorPayoutsService>(actor.get(), garage, coins, items->GetRarityByEntityID(_rarity));
    locator.Register<SponsorPayoutsService>(service, ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Services
