#include "framework/RPG/Items/PutToAccountInventory.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/InventoryComponent.h"
#include "framework/Saves/SaveSystem.h"

namespace Korrin::RPG::Items {

void PutToAccountInventory::HandlePickUp(const std::shared_ptr<Item>& item, Core::Actor* /*instigator*/)
{
    auto account = Architecture::AppServiceLocator::Instance().Get<AccountActor>(Architecture::ServiceLocatorScope::Application);
    auto* inventory = account ? account->GetComponentFromLocator<InventoryComponent>() : nullptr;
    if (!inventory || !item) return;
    inventory->Put(item);
    // The account inventory is persistent state, like the wallet: it is saved when it changes.
    Saves::SaveSystem::Save(false);
}

} // namespace Korrin::RPG::Items
