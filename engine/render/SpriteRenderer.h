#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace Engine {

// Draws a sprite in the world at its object's transform, tinted and optionally mirrored. Lower
// sorting layers draw first, then lower orders within a layer (later objects on top in a tie).
class SpriteRenderer final : public Component {
public:
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
    bool FlipX = false;
    bool FlipY = false;
    int SortingLayer = 0;
    int SortingOrder = 0;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
