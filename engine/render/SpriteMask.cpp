/*
 * Copies a mask's settings onto a cloned object; both masks then share one sprite.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component* SpriteMask::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<SpriteMask>();
    copy->Sprite = Sprite;
    copy->AlphaCutoff = AlphaCutoff;
    return copy;
}

} // namespace Engine
