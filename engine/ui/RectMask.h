#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Clips everything below its object to the object's rectangle, for drawing and for pointers.
class RectMask final : public Component {
protected:
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<RectMask>();
        copy->SetEnabled(Enabled());
        return copy;
    }
};

} // namespace Engine
