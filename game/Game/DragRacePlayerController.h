#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "framework/Core/PlayerController.h"
#include "game/Simulation/IDragRacePawnController.h"

namespace DragRacing {

class DragRaceAIController;

// The player's car: throttle held, shifts and nitro as press edges, one poll per sub-step.
class DragRacePlayerController : public Korrin::Core::PlayerController, public IDragRacePawnController {
public:
    struct ButtonEdge {
        bool Prev = false;
        bool WentDown = false;
        void Update(bool now)
        {
            WentDown = now && !Prev;
            Prev = now;
        }
        void Reset() { Prev = WentDown = false; }
    };

    void UpdateController(float dt, Simulation::SimContext& lastCtx) override;
    Simulation::CarInputs GetInputs() override { return _current; }

    // Set by the scene builder.
    std::shared_ptr<Engine::InputAction> ThrottleAction;
    std::shared_ptr<Engine::InputAction> ShiftUpAction;
    std::shared_ptr<Engine::InputAction> ShiftDownAction;
    std::shared_ptr<Engine::InputAction> NitroAction;
    // A computer driver that takes the launch judgement, the shifts and the nitro off the
    // player's hands (the balancing aid plays with one); the throttle stays the player's.
    Engine::Ref<DragRaceAIController> Autopilot;

protected:
    void OnPawnPossessed(Korrin::Core::Pawn* pawn) override;
    void OnBeforePawnUnpossessed(Korrin::Core::Pawn* pawn) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    static bool Pressed(const std::shared_ptr<Engine::InputAction>& action) { return action && action->IsPressed(); }
    void ForEachAction(void (Engine::InputAction::*method)());

    ButtonEdge _shiftUpEdge;
    ButtonEdge _shiftDownEdge;
    ButtonEdge _nitroEdge;
    Simulation::CarInputs _current;
};

} // namespace DragRacing
