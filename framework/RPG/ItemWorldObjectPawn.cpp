/*
 * Ties a pawn in the world to its item and carries it from drop to pick-up. The item has to be set
 * before Initialize, because that is where the item learns of its pawn; Destroy undoes the link.
 */
#include "framework/RPG/ItemWorldObjectPawn.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::Items {

void ItemWorldObjectPawn::Initialize()
{
    ItemObjectPawn::Initialize();
    if (Item()) Item()->SetWorldObject(this);
}

void ItemWorldObjectPawn::Destroy()
{
    // Clears the link only if it still points here, so a newer pawn showing the same item keeps
    // its own.
    if (Item() && Item()->WorldObject() == this) Item()->SetWorldObject(nullptr);
    ItemObjectPawn::Destroy();
}

void ItemWorldObjectPawn::Drop(Engine::Vector3 from, Engine::Vector3 to)
{
    if (auto* effect = _dropEffectComponent.Get()) {
        Engine::Ref<ItemWorldObjectPawn> self(this);
        // The landing callback runs later, so it goes through a Ref and does nothing if the pawn
        // is gone by then.
        effect->PlayDropEffect(from, to, [self] {
            if (auto* pawn = self.Get()) pawn->EnablePhysicalVolume();
        });
        return;
    }
    // Without an effect the pawn lands at once and can be collected straight away.
    if (auto* transform = TransformComponent()) transform->SetPosition(to);
    EnablePhysicalVolume();
}

void ItemWorldObjectPawn::PickUp(ItemPickUpComponent* /*pickUpComponent*/) { Destroy(); }

void ItemWorldObjectPawn::ReturnToObjectPool()
{
    if (auto pool = _objectPool.lock()) pool->Put(this);
}

Engine::Component* ItemWorldObjectPawn::CloneTo(Engine::GameObject& clone) const
{
    return clone.AddComponent<ItemWorldObjectPawn>();
}

} // namespace Korrin::RPG::Items
