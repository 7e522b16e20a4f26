#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace Engine {

// A 2D light's colour and strength. The renderers draw no lighting, so a light only carries
// what the scene set on it (switched with the component).
class Light2D final : public Component {
public:
    Engine::Color Color = Engine::Color::White();
    float Intensity = 1;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
