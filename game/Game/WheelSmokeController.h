#pragma once

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Core/BaseActorComponent.h"

namespace DragRacing {

class CarSimulation;

// Tyre smoke of the driven axle: the emitters' rate follows the wheel slip, eased so it swells
// and fades rather than jumping.
class WheelSmokeController final : public Korrin::Core::BaseActorComponent {
public:
    float TargetRate() const { return _targetRate; }
    float CurrentRate() const { return _currentRate; }

    // Set in the scene content.
    Engine::Ref<CarSimulation> Simulation;
    float MinRate = 0;    // particles per second without slip
    float MaxRate = 60;   // at full slip
    float FadeSpeed = 5;  // per second
    Engine::Ref<Engine::ParticleSystem> _fwParticles; // front-wheel smoke
    Engine::Ref<Engine::ParticleSystem> _rwParticles; // rear-wheel smoke

protected:
    void OnStart() override; // the emitters are set by then, wherever the object was made
    void OnUpdate() override;

private:
    float _targetRate = 0;
    float _currentRate = 0;
};

} // namespace DragRacing
