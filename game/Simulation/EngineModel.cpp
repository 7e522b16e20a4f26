#include "game/Simulation/EngineModel.h"

namespace DragRacing::Simulation {

void EngineModel::TickInPlace(SimContext& ctx)
{
    const CarState& s = *ctx.State;
    // The strategy is not asked while the force is cut, so its smoothing resumes after a shift.
    if (s.InShiftLatency || s.IsStaging || !_torque) ctx.T.DesiredDriveForce = 0;
    else ctx.T.DesiredDriveForce = _smoothed ? _smoothed->GetDriveForce(ctx) : _torque->GetDriveForce(ctx);
}

} // namespace DragRacing::Simulation
