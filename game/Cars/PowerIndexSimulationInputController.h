#pragma once

#include "game/Simulation/IDragRacePawnController.h"

namespace DragRacing {

// Drives the power-index run: a perfect launch, then an up-shift at every gear's target.
class PowerIndexSimulationInputController final : public IDragRacePawnController {
public:
    void UpdateController(float dt, Simulation::SimContext& lastCtx) override;
    Simulation::CarInputs GetInputs() override { return _out; }

    void PlanShiftIfNeeded(const Simulation::SimContext& ctx);
    static bool ConsumeTimedPress(float& timer, float dt);

private:
    Simulation::CarInputs _out;
    bool _waitingForStart = true;
    float _pressTimerShift = 0;
    const float _pressDuration = 0.01f;
};

} // namespace DragRacing
