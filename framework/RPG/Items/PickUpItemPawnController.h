#pragma once

#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/ItemObjectPawn.h"
#include "framework/RPG/Items/ItemPickUpComponent.h"

namespace Korrin::RPG::Items {

// The target of a pick-up volume's events: an item pawn touched is offered to the pick-up component.
class PickUpItemPawnController : public Core::BaseActorComponent {
public:
    void Register(ItemObjectPawn* pawn);
    void Unregister(ItemObjectPawn* /*pawn*/) {}

    // Set by the scene builder.
    Engine::Ref<ItemPickUpComponent> _pickUpComponent;
};

} // namespace Korrin::RPG::Items
