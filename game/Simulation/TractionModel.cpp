/*
 * Limits the desired drive force to the tyre strategy's maximum, raised with speed, and writes the
 * real force and slip back.
 */
#include "game/Simulation/TractionModel.h"

#include <algorithm>

namespace DragRacing::Simulation {

void TractionModel::TickInPlace(SimContext& ctx)
{
    CarState& s = *ctx.State;
    float max = _simple ? _simple->GetMaxDriveForce(ctx) : _traction ? _traction->GetMaxDriveForce(ctx) : 0.0f;
    // At 40 m/s the factor is 1 + 0.00025 * 1600 = 1.4.
    if (_enableAeroGripBoost) max *= 1.0f + _aeroK * s.Vel * s.Vel;
    const float desired = ctx.T.DesiredDriveForce;
    const float real = std::min(desired, max);
    // Slip is the share of the demand not transmitted: 8000 N wanted and 6000 N held give 0.25.
    s.WheelSlip = desired > 0 ? std::clamp((desired - real) / desired, 0.0f, 1.0f) : 0.0f;
    ctx.T.RealDriveForce = real;
}

} // namespace DragRacing::Simulation
