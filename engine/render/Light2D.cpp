#include "engine/render/Light2D.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component* Light2D::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Light2D>();
    copy->Color = Color;
    copy->Intensity = Intensity;
    return copy;
}

} // namespace Engine
