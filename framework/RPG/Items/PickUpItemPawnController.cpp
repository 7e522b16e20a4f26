/*
 * Offers a registered pawn's item for automatic pick-up and ignores the result; without a
 * component or pawn nothing happens.
 */
#include "framework/RPG/Items/PickUpItemPawnController.h"

namespace Korrin::RPG::Items {

void PickUpItemPawnController::Register(ItemObjectPawn* pawn)
{
    if (auto* pickUp = _pickUpComponent.Get(); pickUp && pawn) pickUp->TryAutomaticPickUp(pawn->Item());
}

} // namespace Korrin::RPG::Items
