/*
 * Narrows a pick-up in steps: the automatic entry checks the metadata flag, TryPickUp asks
 * CanPickUp, and PickUp runs the validator, the handler and the world object in that order. An
 * item without metadata skips the validator and handler but still reaches its world object.
 */
#include "framework/RPG/Items/ItemPickUpComponent.h"

#include "framework/RPG/ItemWorldObjectPawn.h"

namespace Korrin::RPG::Items {

bool ItemPickUpComponent::TryAutomaticPickUp(const std::shared_ptr<Item>& item)
{
    if (!item || !item->ItemEntity()) return false;
    const auto& metaData = item->ItemEntity()->WorldObjectMetaData;
    if (!metaData || !metaData->AutomaticPickup) return false;
    return TryPickUp(item);
}

bool ItemPickUpComponent::TryPickUp(const std::shared_ptr<Item>& item)
{
    const bool can = CanPickUp(item);
    if (can) PickUp(item);
    return can;
}

void ItemPickUpComponent::PickUp(const std::shared_ptr<Item>& item)
{
    if (!item) return;
    const auto metaData = item->ItemEntity() ? item->ItemEntity()->WorldObjectMetaData : nullptr;
    if (metaData) {
        if (metaData->PickUpValidator && !metaData->PickUpValidator->CanPickUp(item.get(), Actor())) return;
        // The handler must run before the world object is picked up, because a handler may still
        // use it: RPGEffectPickUpHandler passes item->WorldObject() to its effect.
        if (metaData->PickUpHandler) metaData->PickUpHandler->HandlePickUp(item, Actor());
    }
    if (auto* worldObject = item->WorldObject()) worldObject->PickUp(this);
}

} // namespace Korrin::RPG::Items
