/*
 * Steers the volume of a car's nitro source towards its active level or silence on each update,
 * according to the car's state.
 */
#include "game/Game/NitroSound.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "game/Game/CarSimulation.h"

namespace DragRacing {

void NitroSound::OnUpdate()
{
    const CarSimulation* car = simulation.Get();
    const Simulation::CarState* state = car ? car->State() : nullptr;
    Engine::AudioSource* audio = source.Get();
    if (!state || !audio) return;
    targetVolume = state->NitroActive ? activeVolume : 0.0f;
    // At a fade speed of 5, a frame of 0.02 seconds moves the volume by 0.1. A negative frame time
    // counts as zero.
    const float step = fadeSpeed * std::max(0.0f, static_cast<float>(Engine::Time::DeltaTime()));
    audio->SetVolume(Engine::Mathf::MoveTowards(audio->Volume(), targetVolume, step));
}

} // namespace DragRacing
