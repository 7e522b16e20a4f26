#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace DragRacing::Cars {

// One axle's wheel picture: the car's build fills its rim and tyre sprites and its group order.
// In a race it blurs with wheel speed: "_BlurStrength" on the rim's and the tyre's own material.
class CarWheel final : public Engine::Component {
public:
    static constexpr const char* BlurStrength = "_BlurStrength";

    // 0 without a simulation or with a wheel radius of 0 or less, else |speed / radius| x 0.01, at most 2 pi.
    static float Blur(bool hasSimulation, float speed, float wheelRadius);
    float CurrentBlur() const { return _blur; }

    Engine::Ref<Engine::SpriteRenderer> Rims;
    Engine::Ref<Engine::SpriteRenderer> Tires;
    Engine::Ref<Engine::SortingGroup> SortingGroup;
    // The car's simulation (a car state source); none outside a race.
    Engine::Ref<Engine::Component> CarSimulation;

protected:
    void OnUpdate() override;

private:
    void Write(Engine::SpriteRenderer* renderer, std::shared_ptr<Engine::Material>& own);

    float _blur = 0;
    // The renderers' own materials, made once from what they had.
    std::shared_ptr<Engine::Material> _rimMaterial, _tireMaterial;
};

} // namespace DragRacing::Cars
