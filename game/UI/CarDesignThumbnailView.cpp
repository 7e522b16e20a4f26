/*
 * Writes the slot number into an optional label and carries that label's reference over to clones.
 */
#include "game/UI/CarDesignThumbnailView.h"

#include <string>

#include "engine/core/GameObject.h"

namespace DragRacing::UI {

void CarDesignThumbnailView::SetSlotNumber(std::int32_t number)
{
    if (auto* label = _slotNumber.Get()) label->Text = std::to_string(number);
}

Engine::Component* CarDesignThumbnailView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarDesignThumbnailView>();
    CopyViewTo(*copy);
    // Still the original's reference until RemapAfterClone maps it.
    copy->_slotNumber = _slotNumber;
    return copy;
}

void CarDesignThumbnailView::RemapAfterClone(const Engine::CloneMap& map)
{
    // The base view remaps its own references first.
    View::RemapAfterClone(map);
    _slotNumber = map.Map(_slotNumber);
}

} // namespace DragRacing::UI
