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
    return copy;
}

} // namespace Engine
