/*
 * Copies a renderer's settings to a clone and works out the colour it draws with.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component* SpriteRenderer::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<SpriteRenderer>();
    copy->Sprite = Sprite;
    copy->Color = Color;
    copy->FlipX = FlipX;
    copy->FlipY = FlipY;
    copy->SortingLayer = SortingLayer;
    copy->SortingOrder = SortingOrder;
    copy->SharedMaterial = SharedMaterial;
    copy->MaskInteraction = MaskInteraction;
    // The masked pixels aren't copied, so the clone composes its own.
    return copy;
}

Color SpriteRenderer::DrawColor() const
{
    if (!SharedMaterial) return Color;
    const Engine::Color& tint = SharedMaterial->Tint;
    // Alpha multiplies too: 0.5 under a tint of 0.5 gives 0.25.
    return {Color.r * tint.r, Color.g * tint.g, Color.b * tint.b, Color.a * tint.a};
}

} // namespace Engine
