#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/Core/BaseActorComponent.h"

namespace Korrin::RPG::AOE {

// Raises OnLifetimeExpired Lifetime seconds of game time after the countdown starts.
class AreaOfEffectLifetimeComponent : public Core::BaseActorComponent {
public:
    void StartCountdown();

    float Lifetime = 1;
    Engine::Event<> OnLifetimeExpired;

protected:
    void OnDisable() override { StopRoutine(_countdown); }

private:
    Engine::Routine IE_Countdown();
    Engine::RoutineHandle _countdown;
};

} // namespace Korrin::RPG::AOE
