/*
 * Copies a group's sorting layer and order onto a component newly added to a clone.
 */
#include "engine/render/SortingGroup.h"

#include "engine/core/GameObject.h"

namespace Engine {

Component* SortingGroup::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<SortingGroup>();
    copy->SortingLayer = SortingLayer;
    copy->SortingOrder = SortingOrder;
    return copy;
}

} // namespace Engine
