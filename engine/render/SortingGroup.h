#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Sorts every sprite renderer below it as one unit: the group takes this layer and order among
// the other renderers, and its members sort by their own layer and order inside it.
class SortingGroup final : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;

protected:
    Component* CloneTo(GameObject& clone) const override;
};

} // namespace Engine
