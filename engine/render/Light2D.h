#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

// A 2D light's colour and strength. The enabled global light tints every world sprite, shape
// and particle by its colour times its intensity (the scene's time of day); spot lights carry
// what the scene set on them and are switched with the component.
class Light2D final : public Component {
public:
    enum class LightType { Global = 0, Spot = 1 };

    Engine::Color Color = Engine::Color::White();
    float Intensity = 1;
    LightType Type = LightType::Spot;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
