/*
 * Samples the player's input actions into one record of car inputs per update. Possessing a pawn
 * enables the actions and clears the button history, and unpossessing disables them. The throttle
 * is passed on as held, while shifts and nitro count only on the poll where the button goes down.
 * When an autopilot is set, its record is used with the player's throttle put in.
 */
#include "game/Game/DragRacePlayerController.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Analytics/AnalyticsService.h"
#include "game/Game/DragRaceAIController.h"
#include "game/Onboarding/ShiftTutorialView.h"

namespace DragRacing {

namespace {

void LogOnboarding(const std::string& name, const std::string& argument)
{
    using Korrin::Architecture::AppServiceLocator;
    using Korrin::Architecture::ServiceLocatorScope;
    if (auto analytics = AppServiceLocator::Instance().Get<Analytics::AnalyticsService>(ServiceLocatorScope::Application))
        analytics->LogOnboardingEvent(name, argument);
}

} // namespace

void DragRacePlayerController::ForEachAction(void (Engine::InputAction::*method)())
{
    // An action that was not assigned is skipped here, and Pressed reads it as released.
    for (const auto& action : {ThrottleAction, ShiftUpAction, ShiftDownAction, NitroAction})
        if (action) ((*action).*method)();
}

void DragRacePlayerController::OnPawnPossessed(Korrin::Core::Pawn* pawn)
{
    PlayerController::OnPawnPossessed(pawn);
    ForEachAction(&Engine::InputAction::Enable);
    // Drops edges left over from an earlier pawn, so that an old press cannot reach the new one.
    _shiftUpEdge.Reset();
    _shiftDownEdge.Reset();
    _nitroEdge.Reset();
}

void DragRacePlayerController::OnBeforePawnUnpossessed(Korrin::Core::Pawn* pawn)
{
    PlayerController::OnBeforePawnUnpossessed(pawn);
    ForEachAction(&Engine::InputAction::Disable);
}

void DragRacePlayerController::UpdateController(float dt, Simulation::SimContext& lastCtx)
{
    const bool throttle = Pressed(ThrottleAction);
    if (Autopilot) {
        if (auto* pilot = Autopilot.Get()) {
            // The pilot gets the same context, so it can write its launch judgement straight into
            // the car's state.
            pilot->UpdateController(dt, lastCtx);
            Simulation::CarInputs inputs = pilot->GetInputs();
            inputs.Throttle = throttle;
            std::memcpy(&_current, &inputs, sizeof inputs);
            // Leaving here also keeps the pilot's presses out of the onboarding events, which
            // stand for the player's own attempts.
            return;
        }
    }
    // Each edge must be updated once per poll: a button held for three polls gives true, false,
    // false.
    _shiftUpEdge.Update(Pressed(ShiftUpAction));
    _shiftDownEdge.Update(Pressed(ShiftDownAction));
    _nitroEdge.Update(Pressed(NitroAction));

    const Simulation::CarInputs current{throttle, _shiftUpEdge.WentDown, _shiftDownEdge.WentDown, _nitroEdge.WentDown};
    // One store of the whole record: GetInputs reads it back at once (see the computer's controller).
    std::memcpy(&_current, &current, sizeof current);

    if (_shiftUpEdge.WentDown) LogOnboarding("ShiftTried", ShiftTutorialView::shiftHandShown() ? "Tutorial" : "Regular");
    if (_nitroEdge.WentDown) LogOnboarding("NitroTried", "");
}

Engine::Component* DragRacePlayerController::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<DragRacePlayerController>();
    // The clone shares the action objects, so enabling or disabling them through one controller
    // affects the other.
    copy->ThrottleAction = ThrottleAction;
    copy->ShiftUpAction = ShiftUpAction;
    copy->ShiftDownAction = ShiftDownAction;
    copy->NitroAction = NitroAction;
    return copy;
}

} // namespace DragRacing
