#include "game/Cars/PowerIndexSimulationInputController.h"

#include <cstring>

#include "game/Simulation/RPMZonesModel.h"

namespace DragRacing {

void PowerIndexSimulationInputController::UpdateController(float dt, Simulation::SimContext& lastCtx)
{
    _out = {};
    Simulation::CarState& s = *lastCtx.State;
    if (s.IsStaging) return;
    if (_waitingForStart) {
        s.ApplyLaunchShift = true;
        s.LaunchShiftResult = Simulation::ShiftResult::Perfect;
        s.LaunchRPM = 4500;
        _waitingForStart = false;
        return;
    }
    PlanShiftIfNeeded(lastCtx);
    Simulation::CarInputs out;
    out.ShiftUp = ConsumeTimedPress(_pressTimerShift, dt);
    // One store of the whole record: GetInputs reads it back at once, and a read that spans
    // several narrow stores still in flight stalls every sub-step.
    std::memcpy(&_out, &out, sizeof out);
}

void PowerIndexSimulationInputController::PlanShiftIfNeeded(const Simulation::SimContext& ctx)
{
    const Simulation::CarState& s = *ctx.State;
    if (s.InShiftLatency || s.Gear >= ctx.Spec.GearRatios.Count() - 1 || !ctx.RPMZonesModel) return;
    if (ctx.RPMZonesModel->GetShiftTargetRPM(s.Gear) <= s.RPM) _pressTimerShift = _pressDuration;
}

bool PowerIndexSimulationInputController::ConsumeTimedPress(float& timer, float dt)
{
    const bool pressed = timer > 0;
    if (pressed) timer -= dt;
    return pressed;
}

} // namespace DragRacing
