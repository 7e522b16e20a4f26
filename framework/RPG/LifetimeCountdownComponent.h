#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/Core/BaseActorComponent.h"

namespace Korrin::RPG {

// Raises OnLifetimeExpired Lifetime seconds of game time after the countdown starts; the base of
// the projectiles' and the areas' lifetimes.
class LifetimeCountdownComponent : public Core::BaseActorComponent {
public:
    void StartCountdown();

    float Lifetime = 1;
    Engine::Event<> OnLifetimeExpired;

protected:
    LifetimeCountdownComponent() = default;
    void OnDisable() override { StopRoutine(_countdown); }

private:
    Engine::Routine IE_Countdown();
    Engine::RoutineHandle _countdown;
};

} // namespace Korrin::RPG
