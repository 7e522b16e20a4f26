/*
 * Feeds the car's speed through three curves each frame to set wind volume, dust emission and the
 * follow camera's shake size. Race events set the flag that decides whether the real speed or 0 is
 * used, and also switch the dust object on and off.
 */
#include "game/Torvik/SpeedCameraEffect.h"

#include "engine/core/GameObject.h"
#include "game/Game/CarSimulation.h"
#include "game/Torvik/HorizontalFollow2D.h"

namespace DragRacing {

void SpeedCameraEffect::OnStart()
{
    CarSimulation* car = _carSimulation.Get();
    if (!car) return;
    _initialized = car->OnInitialized.SubscribeScoped([this] { SetInRace(true); });
    _finished = car->OnRaceFinished.SubscribeScoped([this](CarSimulation*) { SetInRace(false); });
    // Covers a car initialised before this component subscribed, whose event will not be seen
    // here.
    if (car->Initialized() && !car->Finished()) SetInRace(true);
}

void SpeedCameraEffect::SetInRace(bool inRace)
{
    _inRace = inRace;
    if (auto* dust = _dustParticleSystem.Get()) dust->GetGameObject()->SetActive(inRace);
}

void SpeedCameraEffect::OnUpdate()
{
    const CarSimulation* car = _carSimulation.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    // Outside the race the curves are read at 0, so the effects settle at their standstill values
    // instead of keeping the last ones.
    const float speed = _inRace && state ? state->Vel : 0.0f;
    if (auto* wind = _windAudioSource.Get()) wind->SetVolume(_speedToVolumeCurve.Evaluate(speed));
    if (auto* dust = _dustParticleSystem.Get()) dust->emission.rateOverTime = _speedToEmissionRateCurve.Evaluate(speed);
    if (auto* follow = _horizontalFollow2D.Get()) follow->ShakeSize = _speedToShakeSizeCurve.Evaluate(speed);
}

} // namespace DragRacing
