#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "framework/Core/AIController.h"
#include "game/Simulation/IDragRacePawnController.h"
#include "game/Simulation/ShiftResult.h"

namespace DragRacing {

// The computer driver: a plan of launch and shift judgements drawn at the start, pressed at
// engine speeds chosen from them, and one nitro decision per race.
class DragRaceAIController : public Korrin::Core::AIController, public IDragRacePawnController {
public:
    // Probabilities are clamped to 0..1; the speed is in m/s.
    void Initialize(float perfectProb, float goodProb, float useNitroProb, int nitroAfterGear, float nitroMinSpeed);

    void UpdateController(float dt, Simulation::SimContext& lastCtx) override;
    Simulation::CarInputs GetInputs() override { return _out; }

    void PlanShiftIfNeeded(const Simulation::SimContext& ctx);
    void PlanNitroIfNeeded(const Simulation::SimContext& ctx);
    static float ComputeLaunchRPM(Simulation::ShiftResult result);
    float ComputeShiftRPM(Simulation::ShiftResult result, const Simulation::SimContext& ctx);
    static bool ConsumeTimedPress(float& timer, float dt);

    // Judgements the plan holds for one launch and six up-shifts.
    static constexpr int PlannedJudgements = 7;

private:
    // The next planned judgement; once the plan is spent (cars of more than seven gears) Good.
    Simulation::ShiftResult TakeJudgement();

    Simulation::CarInputs _out;
    bool _waitingForStart = true;
    const float _pressDuration = 0.01f;
    float _perfectProb = 0;
    float _goodProb = 0;
    float _useNitroProb = 0;
    int _nitroAfterGear = 0;
    float _nitroMinSpeed = 0;
    float _pressTimerShift = 0;
    float _pressTimerNitro = 0;
    bool _nitroUsed = false; // nitro decided
    std::optional<float> _triggerShiftAtRPM;
    std::deque<Simulation::ShiftResult> _shiftResultQueue;
};

} // namespace DragRacing
