/*
 * Pairs parts with tiles by index, and keeps a cloned layout pointing at its own tiles.
 */
#include "game/UI/Shop/CarPackLayoutView.h"

#include <algorithm>

namespace DragRacing::UI::Shop {

void CarPackLayoutView::SetParts(const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts)
{
    // The shorter side sets the limit: 5 parts on 3 tiles fill 3, and 2 parts fill the first 2.
    const std::size_t count = std::min(_parts.size(), parts.size());
    for (std::size_t i = 0; i < count; ++i)
        if (auto* tile = _parts[i].Get()) tile->SetData(parts[i]);
}

Engine::Component* CarPackLayoutView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPackLayoutView>();
    CopyViewTo(*copy);
    copy->_parts = _parts;
    return copy;
}

void CarPackLayoutView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // CloneTo copied references to the template's tiles; without this the clone would write to
    // those.
    for (auto& tile : _parts) tile = map.Map(tile);
}

} // namespace DragRacing::UI::Shop
