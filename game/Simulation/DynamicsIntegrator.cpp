#include "game/Simulation/DynamicsIntegrator.h"

#include <algorithm>
#include <numbers>

namespace DragRacing::Simulation {

namespace {

float LaunchFloorFactor(ShiftResult result)
{
    switch (result) {
    case ShiftResult::Early: return 0.0f;
    case ShiftResult::Good: return 0.7f;
    case ShiftResult::Perfect: return 0.9f;
    case ShiftResult::Late: return 0.95f;
    }
    return 1.0f;
}

} // namespace

void DynamicsIntegrator::TickInPlace(SimContext& ctx)
{
    CarState& s = *ctx.State;
    if (s.IsStaging) return;
    const CarSpec& spec = ctx.Spec;
    // Drawn first (nothing else here draws, so the sequence is the same): the call then overlaps
    // the forces still being worked out instead of holding up the engine speed the next sub-step
    // waits for.
    const float ceiling = spec.RedlineRpm + static_cast<float>(_random.Range(500, 600));

    const float a = (ctx.T.RealDriveForce - ctx.T.AeroForce) / std::max(1.0f, ctx.Derived.MassEffKg);
    s.Vel += ctx.Dt * a;
    s.Pos += ctx.Dt * s.Vel;
    s.Accel = a;

    const float w = s.Vel / std::max(0.001f, spec.WheelRadius) * spec.GearRatios.ClampedAt(s.Gear) *
                    std::max(0.01f, spec.FinalDrive) * 60.0f / (2.0f * std::numbers::pi_v<float>);

    float floor = spec.IdleRpm;
    if (s.Gear == 0)
        floor = spec.IdleRpm + LaunchFloorFactor(s.LaunchShiftResult) * (std::min(s.LaunchRPM, spec.RedlineRpm) - spec.IdleRpm);

    s.Time += ctx.Dt;
    if (w < floor) s.RPM = floor;
    else if (w > ceiling) s.RPM = ceiling;
    else s.RPM = w;
}

} // namespace DragRacing::Simulation
