#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Sizes its object to what its content asks for (its layout group, text or image), per axis.
class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;

protected:
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<ContentSizeFitter>();
        copy->HorizontalFit = HorizontalFit;
        copy->VerticalFit = VerticalFit;
        return copy;
    }
};

} // namespace Engine
