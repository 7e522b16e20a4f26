/*
 * Moves control from one pawn to another, letting go of the old one first.
 */
#include "framework/Core/BasePawnController.h"

#include "framework/Core/Pawn.h"

namespace Korrin::Core {

void BasePawnController::Possess(Pawn* pawn)
{
    if (Pawn* old = _controlledPawn.Get()) {
        OnBeforePawnUnpossessed(old);
        old->SetController(nullptr);
    }
    // Stored before the event, so handlers already read the new pawn from ControlledPawn.
    _controlledPawn = pawn;
    OnControlledPawnChanged.Raise(pawn);
    if (pawn) {
        pawn->SetController(this);
        OnPawnPossessed(pawn);
    }
}

} // namespace Korrin::Core
