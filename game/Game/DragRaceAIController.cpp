/*
 * Turns a plan of judgements drawn in advance into timed button presses for a computer car.
 * Initialize fills the queue; the first update after staging spends one entry on the launch, and
 * later updates spend one for each shift they plan, converting it to an engine speed to wait for.
 * Reaching that speed, or passing the nitro draw, arms a press timer. The timers are then turned
 * into the inputs that GetInputs returns.
 */
#include "game/Game/DragRaceAIController.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Runtime.h"
#include "game/Simulation/RPMZonesModel.h"

namespace DragRacing {

using Simulation::ShiftResult;

namespace {
Engine::Random& SharedRandom() { return Engine::Runtime::Current().SharedRandom(); }
} // namespace

void DragRaceAIController::Initialize(float perfectProb, float goodProb, float useNitroProb, int nitroAfterGear,
                                      float nitroMinSpeed)
{
    _pressTimerShift = 0;
    _pressTimerNitro = 0;
    _nitroUsed = false;
    _out = {};
    _waitingForStart = true;
    _triggerShiftAtRPM.reset();

    _nitroAfterGear = std::max(0, nitroAfterGear);
    _useNitroProb = std::clamp(useNitroProb, 0.0f, 1.0f);
    _perfectProb = std::clamp(perfectProb, 0.0f, 1.0f);
    _goodProb = std::clamp(goodProb, 0.0f, 1.0f);
    _nitroMinSpeed = std::max(0.0f, nitroMinSpeed);

    // The good chance applies only to draws that missed perfect. With both at 0.5, about half the
    // plan is Perfect, a quarter Good and a quarter Early.
    for (int i = 0; i < PlannedJudgements; ++i) {
        if (SharedRandom().Value() <= _perfectProb) _shiftResultQueue.push_back(ShiftResult::Perfect);
        else _shiftResultQueue.push_back(SharedRandom().Value() <= _goodProb ? ShiftResult::Good : ShiftResult::Early);
    }
}

ShiftResult DragRaceAIController::TakeJudgement()
{
    if (_shiftResultQueue.empty()) return ShiftResult::Good;
    const ShiftResult result = _shiftResultQueue.front();
    _shiftResultQueue.pop_front();
    return result;
}

void DragRaceAIController::UpdateController(float dt, Simulation::SimContext& lastCtx)
{
    // Cleared first, so the early returns for staging and launch leave no press from the step
    // before.
    _out = {};
    Simulation::CarState& s = *lastCtx.State;
    // On the line the computer never touches the throttle: its engine idles and its launch
    // judgement is replaced at the start.
    if (s.IsStaging) return;

    if (_waitingForStart) {
        const ShiftResult launch = TakeJudgement();
        s.LaunchShiftResult = launch;
        s.ApplyLaunchShift = true;
        s.LaunchRPM = ComputeLaunchRPM(launch);
        _waitingForStart = false;
        return;
    }

    PlanShiftIfNeeded(lastCtx);
    PlanNitroIfNeeded(lastCtx);
    Simulation::CarInputs out;
    out.ShiftUp = ConsumeTimedPress(_pressTimerShift, dt);
    out.Nitro = ConsumeTimedPress(_pressTimerNitro, dt);
    // One store of the whole record: GetInputs reads it back at once, and a read that spans
    // several narrow stores still in flight stalls every sub-step.
    std::memcpy(&_out, &out, sizeof out);
}

void DragRaceAIController::PlanShiftIfNeeded(const Simulation::SimContext& ctx)
{
    const Simulation::CarState& s = *ctx.State;
    // No judgement is taken while a shift is under way or in the last gear, so the queue advances
    // only for shifts that can happen.
    if (s.InShiftLatency || s.Gear >= ctx.Spec.GearRatios.Count() - 1) return;
    // Drawn once and kept until reached; drawing at every step would drain the queue and move the
    // target each time.
    if (!_triggerShiftAtRPM) _triggerShiftAtRPM = ComputeShiftRPM(TakeJudgement(), ctx);
    if (s.RPM >= *_triggerShiftAtRPM) {
        _triggerShiftAtRPM.reset();
        _pressTimerShift = _pressDuration;
    }
}

void DragRaceAIController::PlanNitroIfNeeded(const Simulation::SimContext& ctx)
{
    if (_nitroUsed) return;
    const Simulation::CarState& s = *ctx.State;
    if (s.Gear >= _nitroAfterGear && s.Vel >= _nitroMinSpeed) {
        if (SharedRandom().Value() <= _useNitroProb) _pressTimerNitro = _pressDuration;
        // Set whether or not the draw succeeded. Drawing again at every step would make nitro
        // almost certain even with a low probability.
        _nitroUsed = true;
    }
}

float DragRaceAIController::ComputeLaunchRPM(ShiftResult result)
{
    switch (result) {
    case ShiftResult::Good: return 3500;
    case ShiftResult::Perfect: return 4500;
    default: return 1000;
    }
}

float DragRaceAIController::ComputeShiftRPM(ShiftResult result, const Simulation::SimContext& ctx)
{
    const int gear = ctx.State->Gear;
    const Simulation::RPMZonesModel* zones = ctx.RPMZonesModel;
    // Without a zones model all three judgements give 900, as both widths are zero.
    const float target = zones ? zones->GetShiftTargetRPM(gear) : 900.0f;
    const float perfect = zones ? zones->GetPerfectZoneRPMWidth(gear) : 0.0f;
    const float good = zones ? zones->GetGoodZoneRPMWidth(gear) : 0.0f;
    float rpm = 0;
    // The window reaches further above the target than below it. For a target of 7000 and a
    // perfect width of 200 it runs from 6950 to about 7133. Early is a fixed point instead: with a
    // good width of 420 it is 6800.
    if (result == ShiftResult::Perfect) rpm = SharedRandom().Range(target - perfect / 4.0f, target + perfect / 1.5f);
    else if (result == ShiftResult::Good) rpm = SharedRandom().Range(target - good / 4.0f, target + good / 1.5f);
    else rpm = target - good / 2.1f;
    return std::min(rpm, ctx.Spec.RedlineRpm);
}

bool DragRaceAIController::ConsumeTimedPress(float& timer, float dt)
{
    // Tested before the subtraction, so a press lasts at least one step even when dt exceeds the
    // timer. A timer of 0.01 with a dt of 0.004 reports pressed for three steps, and the negative
    // remainder then counts as released.
    const bool pressed = timer > 0;
    if (pressed) timer -= dt;
    return pressed;
}

} // namespace DragRacing
