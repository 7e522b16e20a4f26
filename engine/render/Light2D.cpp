/*
 * Copies a light's colour, intensity and type onto a component newly added to a clone.
 */
#include "engine/render/Light2D.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component* Light2D::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<Light2D>();
    copy->Color = Color;
    copy->Intensity = Intensity;
    copy->Type = Type;
    return copy;
}

} // namespace Engine
