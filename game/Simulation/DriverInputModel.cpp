/*
 * Fills the sub-step's inputs from the car's controller, or releases all controls when there is
 * none.
 */
#include "game/Simulation/DriverInputModel.h"

namespace DragRacing::Simulation {

void DriverInputModel::TickInPlace(SimContext& ctx)
{
    if (!_controller) {
        ctx.Inputs = CarInputs{};
        return;
    }
    _controller->UpdateController(ctx.Dt, ctx);
    ctx.Inputs = _controller->GetInputs();
}

} // namespace DragRacing::Simulation
