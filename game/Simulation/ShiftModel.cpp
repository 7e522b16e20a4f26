/*
 * Runs a shift as a timed interruption: a press or a launch request is published with its verdict
 * at once, but the gear changes only when the latency runs out. Until then presses are dropped,
 * also in the sub-step that ends it. A launch request goes ahead of presses, brings its verdict
 * from the state and leaves the gear alone. Other shifts are judged by the zones held in the
 * state, which must be written beforehand.
 */
#include "game/Simulation/ShiftModel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace DragRacing::Simulation {

namespace {
struct PlayerShiftEvents {
    ShiftModel::ShiftEvent event;
};
} // namespace

ShiftModel::ShiftEvent& ShiftModel::OnPlayerShifted()
{
    return Engine::Runtime::Current().Global<PlayerShiftEvents>().event;
}

void ShiftModel::TickInPlace(SimContext& ctx)
{
    CarState& s = *ctx.State;
    const int gearCount = ctx.Spec.GearRatios.Count();

    if (s.InShiftLatency) {
        _latencyTimer -= ctx.Dt;
        if (_latencyTimer <= 0) {
            s.InShiftLatency = false;
            if (!_launchShift) {
                const int next = s.Gear + (_shiftUp ? 1 : -1);
                s.Gear = std::max(0, std::min(next, gearCount - 1));
            }
        }
        return;
    }

    if (s.ApplyLaunchShift) {
        s.ApplyLaunchShift = false;
        s.InShiftLatency = true;
        _launchShift = true;
        _latencyTimer = ctx.Derived.ShiftLatency;
        PublishShiftEvent({s.LaunchShiftResult, s.Time, 0, s.RPM, +1});
        return;
    }

    if (ctx.Inputs.ShiftUp) {
        // In top gear the press is ignored, and so is a shift-down press in the same sub-step.
        if (s.Gear < gearCount - 1) {
            _launchShift = false;
            _shiftUp = true;
            const ShiftResult result = EvaluateShiftWindow(ctx);
            // With a latency of 0.2 s a perfect shift takes 0.14 s, a good one 0.2 s and an early
            // or late one 0.4 s.
            float factor = 2.0f;
            if (result == ShiftResult::Good) factor = 1.0f;
            else if (result == ShiftResult::Perfect) factor = 0.7f;
            _latencyTimer = ctx.Derived.ShiftLatency * factor;
            s.InShiftLatency = true;
            // The state counts gears from 0 and the event from 1; Gear is still the old gear here.
            PublishShiftEvent({result, s.Time, s.Gear + 1, s.RPM, +1});
        }
    } else if (ctx.Inputs.ShiftDown && s.Gear >= 1) {
        _launchShift = false;
        _shiftUp = false;
        s.InShiftLatency = true;
        // A shift down is judged for the event only; its latency doesn't depend on the verdict.
        _latencyTimer = ctx.Derived.ShiftLatency;
        const ShiftResult result = EvaluateShiftWindow(ctx);
        PublishShiftEvent({result, s.Time, s.Gear + 1, s.RPM, -1});
    }
}

ShiftResult ShiftModel::EvaluateShiftWindow(const SimContext& ctx) const
{
    const CarState& s = *ctx.State;
    // Widths are full widths centred on the target: with 7000, 200 and 500, perfect is 6900 to
    // 7100 and good 6750 to 7250. The good zone is never taken narrower than the perfect one.
    const float pw = std::max(1.0f, s.PerfectWidthRPM);
    const float d = std::fabs(s.RPM - s.TargetRPM);
    if (d <= pw / 2.0f) return ShiftResult::Perfect;
    if (d <= std::max(pw, s.GoodWidthRPM) / 2.0f) return ShiftResult::Good;
    return s.RPM < s.TargetRPM ? ShiftResult::Early : ShiftResult::Late;
}

void ShiftModel::PublishShiftEvent(const ShiftEventData& shift)
{
    OnShifted.Raise(shift);
    if (IsControlledByPlayer) OnPlayerShifted().Raise(shift);
}

} // namespace DragRacing::Simulation
