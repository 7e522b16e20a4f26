/*
 * Eases the wrapped strategy's drive force: a call moves the stored force part of the way towards
 * the new one and returns it.
 */
#include "game/Simulation/SmoothedTorqueStrategy.h"

#include <algorithm>
#include <cmath>

namespace DragRacing::Simulation {

SmoothedTorqueStrategy::SmoothedTorqueStrategy(std::shared_ptr<ITorqueStrategy> inner, float smoothing)
    : _inner(std::move(inner)),
      _simple(dynamic_cast<SimpleTorqueStrategy*>(_inner.get())),
      _smoothing(std::clamp(smoothing, 0.0f, 1.0f))
{
}

float SmoothedTorqueStrategy::GetDriveForce(const SimContext& ctx)
{
    const float force = _simple ? _simple->GetDriveForce(ctx) : _inner ? _inner->GetDriveForce(ctx) : 0.0f;
    // The NaN start value equals no Dt, so the first call computes the factor.
    if (ctx.Dt != _kDt) {
        _kDt = ctx.Dt;
        // With smoothing 0.2, a 1/60 s step closes 20% of the gap and a 1/30 s step 1 - 0.8² =
        // 36%.
        _k = std::clamp(1.0f - std::pow(1.0f - _smoothing, std::max(0.0001f, ctx.Dt * 60.0f)), 0.0f, 1.0f);
    }
    _lastForce += (force - _lastForce) * _k;
    return _lastForce;
}

} // namespace DragRacing::Simulation
