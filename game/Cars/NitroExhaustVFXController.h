#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace DragRacing {

// The exhaust flames of nitro: every particle system under the roots grows to full strength
// while nitro burns and dies down after, by scaling its emission rates.
class NitroExhaustVFXController final : public Engine::Component {
public:
    struct Layer {
        Engine::Ref<Engine::ParticleSystem> ps;
        float originalTimeMult = 1;
        float originalDistanceMult = 1;
        bool hasTime = false;
        bool hasDistance = false;
    };

    float Current() const { return _current; }
    const std::vector<Layer>& Layers() const { return _layers; }

    // Set by the scene builder. Simulation: the car's simulation (a car state source).
    Engine::Ref<Engine::Component> Simulation;
    float MaxIntensity = 1;
    float RiseSpeed = 10;
    float FadeSpeed = 2.5f;
    float MultiplierBase = 1;
    std::vector<Engine::Transform*> ParticleRoots; // none: this object's

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Collect();

    std::vector<Layer> _layers;
    bool _collected = false;
    float _current = 0;
};

} // namespace DragRacing
