/*
 * Passes true to the shared layout base to choose its direction; a clone gets a new component, and
 * the base copies the settings it holds.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}

protected:
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<VerticalLayoutGroup>();
        CopyHorizontalOrVerticalTo(*copy);
        return copy;
    }
};

} // namespace Engine
