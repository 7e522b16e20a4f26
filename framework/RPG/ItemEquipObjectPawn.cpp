/*
 * Keeps an item's link to its equipped pawn in step with the pawn's lifetime.
 */
#include "framework/RPG/ItemEquipObjectPawn.h"

#include "engine/core/GameObject.h"

namespace Korrin::RPG::Items {

void ItemEquipObjectPawn::Initialize()
{
    ItemObjectPawn::Initialize();
    if (Item()) Item()->SetEquipObject(this);
}

void ItemEquipObjectPawn::Destroy()
{
    // Cleared only if it is still this pawn, so a successor's link survives.
    if (Item() && Item()->EquipObject() == this) Item()->SetEquipObject(nullptr);
    ItemObjectPawn::Destroy();
}

Engine::Component* ItemEquipObjectPawn::CloneTo(Engine::GameObject& clone) const
{
    return clone.AddComponent<ItemEquipObjectPawn>();
}

} // namespace Korrin::RPG::Items
