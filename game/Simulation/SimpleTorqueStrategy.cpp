/*
 * Turns torque at the current engine speed into force at the wheels through power scaling, nitro,
 * gearing and driveline loss. The force is zero during a shift and from 500 rpm above the redline.
 */
#include "game/Simulation/SimpleTorqueStrategy.h"

#include <algorithm>

namespace DragRacing::Simulation {

float SimpleTorqueStrategy::GetDriveForce(const SimContext& ctx)
{
    const CarState& s = *ctx.State;
    const CarSpec& spec = ctx.Spec;
    if (s.InShiftLatency) return 0.0f;

    float torque = 0.0f;
    if (s.RPM < spec.RedlineRpm + 500.0f) torque = std::max(0.0f, spec.TorqueAt(s.RPM)); // rev limiter above
    // Against a reference of 200 kW a car of 300 kW gets 1.5 times the torque; without either
    // figure the curve is used unscaled.
    if (_powerRefKw > 0 && ctx.Derived.EnginePowerEff_kW > 0)
        torque *= std::max(0.05f, ctx.Derived.EnginePowerEff_kW / _powerRefKw);
    if (_useNitroInHere && s.NitroActive) torque *= 1.0f + std::max(0.0f, spec.NitroFlowBonus);

    const float ratio = spec.GearRatios.ClampedAt(s.Gear);
    const float finalDrive = std::max(0.01f, spec.FinalDrive);
    const float radius = std::max(0.01f, spec.WheelRadius);
    const float eff = ctx.Derived.DrivelineEfficiency;
    // Zero or less counts as not set and reads as 0.85, whereas 0.5 is raised to 0.7.
    const float efficiency = eff <= 0 ? 0.85f : std::clamp(eff, 0.7f, 1.0f);

    const float force = efficiency * torque * ratio * finalDrive / radius;
    return std::max(0.0f, force);
}

} // namespace DragRacing::Simulation
