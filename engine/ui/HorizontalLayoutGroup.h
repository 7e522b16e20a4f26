/*
 * Lays children out in a row: the base class does the arranging, and the false given to its
 * constructor makes x the main axis.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}

protected:
    Component* CloneTo(GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<HorizontalLayoutGroup>();
        CopyHorizontalOrVerticalTo(*copy);
        return copy;
    }
};

} // namespace Engine
