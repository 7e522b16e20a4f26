/*
 * Limits the drive force to grip times the load on the driven wheels. Grip starts from a cached
 * base and is then cut for a late launch and for speed.
 */
#include "game/Simulation/SimpleTractionStrategy.h"

#include <algorithm>
#include <cmath>

namespace DragRacing::Simulation {

// The fall-off's end is kept at least 0.1 past its start, so GetMaxDriveForce has a divisor above
// zero.
SimpleTractionStrategy::SimpleTractionStrategy(float muBase, float muFromDragMin, float muFromDragMax,
                                               float speedFalloffStart, float speedFalloffEnd, float speedFalloffAmount)
    : _muBase(muBase),
      _muFromDragMin(muFromDragMin),
      _muFromDragMax(muFromDragMax),
      _speedFalloffStart(speedFalloffStart),
      _speedFalloffEnd(std::max(speedFalloffEnd, speedFalloffStart + 0.1f)),
      _speedFalloffAmount(std::clamp(speedFalloffAmount, 0.0f, 1.0f))
{
}

float SimpleTractionStrategy::GetMaxDriveForce(const SimContext& ctx)
{
    const CarState& s = *ctx.State;
    // The stored efficiency starts as NaN, which differs from everything, so the first call
    // computes the base.
    if (ctx.Derived.DrivelineEfficiency != _eForEfficiency) {
        _eForEfficiency = ctx.Derived.DrivelineEfficiency;
        const float e = std::pow(std::clamp((_eForEfficiency - 0.7f) / 0.3f, 0.0f, 1.0f), 0.9f);
        _base = _muBase * (_muFromDragMin + (_muFromDragMax - _muFromDragMin) * e);
    }
    const float base = _base;

    // A late launch loses 80 % of its grip at standstill, fading out by about 4 m/s.
    const float loss = s.LaunchShiftResult == ShiftResult::Late ? 0.8f * (1.0f - std::min(1.0f, s.Vel * s.Vel / 16.6f)) : 0.0f;
    float mu = (1.0f - loss) * base;
    if (s.Vel > _speedFalloffStart) {
        const float t = std::clamp((s.Vel - _speedFalloffStart) / (_speedFalloffEnd - _speedFalloffStart), 0.0f, 1.0f);
        mu *= 1.0f - _speedFalloffAmount * t;
    }
    // With the race's tyres and an efficiency of 0.7 the base is 1.1 * 0.9 = 0.99; a late launch
    // at standstill leaves 0.198, which is raised to 0.2.
    mu = std::clamp(mu, 0.2f, 2.0f);

    float share = 1.0f;
    switch (ctx.Spec.WheelDrive) {
    case WheelDriveType::FWD: share = 0.63f; break;
    case WheelDriveType::RWD: share = 0.57f; break;
    case WheelDriveType::AWD: share = 1.0f; break;
    }
    const float load = std::max(1.0f, ctx.Derived.MassEffKg) * 9.80665f * share;
    return mu * std::max(100.0f, load);
}

} // namespace DragRacing::Simulation
