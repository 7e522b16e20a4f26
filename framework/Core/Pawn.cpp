/*
 * Stores the controller reference that Controller and IsPossessed read; passing null leaves the
 * pawn unpossessed.
 */
#include "framework/Core/Pawn.h"

#include "framework/Core/BasePawnController.h"

namespace Korrin::Core {

void Pawn::SetController(BasePawnController* controller) { _controller = controller; }

} // namespace Korrin::Core
