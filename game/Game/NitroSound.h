#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"

namespace DragRacing {

class CarSimulation;

// The hiss of a car's nitro: its looping source fades in while nitro burns and out after.
class NitroSound final : public Korrin::Core::BaseActorComponent {
public:
    float targetVolume = 0;

    // Set in the scene content.
    Engine::Ref<CarSimulation> simulation;
    float fadeSpeed = 5; // volume per second
    float activeVolume = 1;
    Engine::Ref<Engine::AudioSource> source;

protected:
    void OnUpdate() override;
};

} // namespace DragRacing
