#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMaskInteraction.h"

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
    // The material drawn with: its tint multiplies Color. None draws with Color alone. Swapping it
    // is how hit flashes and similar effects show.
    std::shared_ptr<const Engine::Material> SharedMaterial;
    // Masked by the sprite masks under its sorting group's object (its parent without a group).
    SpriteMaskInteraction MaskInteraction = SpriteMaskInteraction::None;

    Engine::Color DrawColor() const;

    // The draw list's copy of a masked sprite, kept while sprite, masks and placement stay.
    struct MaskedPixels {
        std::size_t key = 0;
        std::shared_ptr<Texture> pixels;
    };
    mutable MaskedPixels _masked;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
