/*
 * Simulates the engine speed while the car waits on the line, and grades it at the start.
 * BeginStaging opens the phase, ticks then move the rpm towards a goal set by the throttle, and
 * EndStaging stores the grade and the launch rpm in the car state, where the integrator takes its
 * first-gear floor from them. Outside staging a tick changes nothing.
 */
#include "game/Simulation/LaunchModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace DragRacing::Simulation {

namespace {
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;
}

LaunchModel::LaunchModel(const LaunchConfig& cfg, Engine::Random& random) : _cfg(cfg), _random(random)
{
    _wFreq = (_cfg.wobbleFreqHzMin + _cfg.wobbleFreqHzMax) * 0.5f;
    _wPhase = _random.Value() * TwoPi;
}

void LaunchModel::BeginStaging(SimContext& ctx)
{
    CarState& s = *ctx.State;
    s.IsStaging = true;
    s.RPM = std::max(s.RPM, ctx.Spec.IdleRpm);
    _wFreq = _cfg.wobbleFreqHzMin + (_cfg.wobbleFreqHzMax - _cfg.wobbleFreqHzMin) * _random.Value();
    _wPhase = _random.Value() * TwoPi;
}

void LaunchModel::EndStaging(SimContext& ctx)
{
    CarState& s = *ctx.State;
    s.IsStaging = false;
    s.ApplyLaunchShift = true;
    s.LaunchShiftResult = EvaluateCurrentRpm(ctx, _cfg.targetRpm, _cfg.PerfectWidthRPM, _cfg.GoodWidthRPM);
    s.LaunchRPM = s.RPM;
}

ShiftResult LaunchModel::EvaluateCurrentRpm(const SimContext& ctx, float centerRpm, float perfectWidthRpm,
                                            float goodWidthRpm) const
{
    const float rpm = ctx.State->RPM;
    const float d = std::fabs(rpm - centerRpm);
    // The widths are full widths around the centre, so half counts on each side. With the race's
    // 4500, 750 and 4000, Perfect runs from 4125 to 4875 and Good from 2500 to 6500.
    if (d <= std::max(1.0f, perfectWidthRpm) / 2.0f) return ShiftResult::Perfect;
    if (d <= std::max(1.0f, goodWidthRpm) / 2.0f) return ShiftResult::Good;
    return rpm < centerRpm ? ShiftResult::Early : ShiftResult::Late;
}

void LaunchModel::TickInPlace(SimContext& ctx)
{
    CarState& s = *ctx.State;
    if (!s.IsStaging) return;

    const float redline = ctx.Spec.RedlineRpm > 0 ? ctx.Spec.RedlineRpm : 7000.0f;
    // With a factor of 1.1 and a redline of 7000 the limit is 7700, so staging can rev past the
    // redline.
    const float limit = _cfg.stageRevLimitFactor * redline;

    const bool throttle = ctx.Inputs.Throttle;
    const float goal = throttle ? limit : ctx.Spec.IdleRpm;
    const float tau = std::max(0.03f, throttle ? _cfg.tauRise : _cfg.tauFall);
    // Exponential approach that cannot overshoot the goal, however long the step. From 950 towards
    // 7700 with tau 0.5, a 5 ms step adds about 67 rpm.
    const float rpm = s.RPM + (goal - s.RPM) * (1.0f - std::exp(-ctx.Dt / tau));

    // Raised on an upward crossing, not on every tick above the target. The flag starts false, so
    // a new model's first tick cannot raise it.
    if (rpm > _cfg.targetRpm && _underTargetRPMInPreviousFrame) OnTargetRPMReached.Raise();
    _underTargetRPMInPreviousFrame = rpm < _cfg.targetRpm;

    // Judges the rpm left by the previous sub-step, since s.RPM is written at the end.
    const ShiftResult zone = EvaluateCurrentRpm(ctx, _cfg.targetRpm, _cfg.PerfectWidthRPM, _cfg.GoodWidthRPM);
    _inGoodRPGZone = zone == ShiftResult::Good || zone == ShiftResult::Perfect;

    const float amplitude = throttle ? _cfg.wobbleAmpFullThrottleRpm : 0.0f;
    _wFreq += ctx.Dt * _random.Range(-0.5f, 0.5f);
    _wFreq = std::min(std::max(_wFreq, _cfg.wobbleFreqHzMin), _cfg.wobbleFreqHzMax);
    _wPhase += ctx.Dt * _wFreq * TwoPi;

    // Clamped after the wobble is added, so the wobble cannot push the rpm below idle or over the
    // limit.
    s.RPM = std::max(ctx.Spec.IdleRpm, std::min(limit, rpm + amplitude * std::sin(_wPhase)));
}

} // namespace DragRacing::Simulation
