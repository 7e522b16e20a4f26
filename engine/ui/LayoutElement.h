#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Overrides what layout groups see of its object: each size that is 0 or more replaces the
// object's own; IgnoreLayout takes the object out of its parent's layout.
class LayoutElement final : public Component {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;

protected:
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<LayoutElement>();
        copy->IgnoreLayout = IgnoreLayout;
        copy->MinWidth = MinWidth;
        copy->MinHeight = MinHeight;
        copy->PreferredWidth = PreferredWidth;
        copy->PreferredHeight = PreferredHeight;
        copy->FlexibleWidth = FlexibleWidth;
        copy->FlexibleHeight = FlexibleHeight;
        return copy;
    }
};

} // namespace Engine
