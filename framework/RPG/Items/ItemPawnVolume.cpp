/*
 * Lets the base volume handle each enter and exit first, then raises the item event if the actor
 * casts to an item pawn.
 */
#include "framework/RPG/Items/ItemPawnVolume.h"

namespace Korrin::RPG::Items {

void ItemPawnVolume::OnEnter(Core::Actor* actor)
{
    BaseActorVolume::OnEnter(actor);
    if (auto* pawn = dynamic_cast<ItemObjectPawn*>(actor)) OnItemEnter.Raise(pawn);
}

void ItemPawnVolume::OnExit(Core::Actor* actor)
{
    BaseActorVolume::OnExit(actor);
    if (auto* pawn = dynamic_cast<ItemObjectPawn*>(actor)) OnItemExit.Raise(pawn);
}

} // namespace Korrin::RPG::Items
