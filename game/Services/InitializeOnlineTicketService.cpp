/*
 * Start-up task that looks up the account actor and the ticket item, builds an OnlineTicketService
 * from them and registers it for the application. It ends with Done(true), or with Done(false) and
 * no registration when either is missing.
 */
#include "game/Services/InitializeOnlineTicketService.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "game/Services/OnlineTicketService.h"

namespace DragRacing::Services {

void InitializeOnlineTicketService::Activate()
{
    BaseTask::Activate();
    using Korrin::Architecture::ServiceLocatorScope;
    auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
    auto actor = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    auto items = locator.Get<Korrin::RPG::Items::ItemsGameDatabase>(ServiceLocatorScope::Application);
    // A missing database also gives a null ticket, so the check below covers items as well.
    auto ticket = items ? items->GetItemByEntityID(_onlineTicket) : nullptr;
    if (!actor || !ticket) {
        Engine::Log::Error("[InitializeOnlineTicketService] AccountActor and the ticket item must be registered in Application scope.");
        Done(false);
        return;
    }
    // Only the ticket was checked; currency and rarity are passed on as found. The actor goes in
    // as a raw pointer, which does not keep it alive.
    locator.Register<OnlineTicketService>(std::make_shared<OnlineTicketService>(ticket, items->GetItemByEntityID(_refillCurrency),
                                                                                items->GetRarityByEntityID(_rarity), actor.get()),
                                          ServiceLocatorScope::Application);
    Done(true);
}

} // namespace DragRacing::Services
