/*
 * Searches a definition's tags for the one set on this presenter and shows or hides the view by
 * the result.
 */
#include "framework/RPG/UI/ItemTagEntityPresenter.h"

#include <algorithm>

namespace Korrin::RPG::UI {

void ItemTagEntityPresenter::SetItemEntity(const std::shared_ptr<Items::ItemEntity>& itemEntity)
{
    // Tags are compared by value, not by pointer, so an equal tag held in another object counts.
    // Empty list entries are skipped, and a missing definition or a missing own tag hides the
    // view.
    const bool tagged = itemEntity && _itemTag &&
                        std::any_of(itemEntity->Tags.begin(), itemEntity->Tags.end(),
                                    [this](const std::shared_ptr<Items::ItemTagEntity>& tag) { return tag && *tag == *_itemTag; });
    if (tagged)
        ShowView();
    else
        HideView();
}

Engine::Component* ItemTagEntityPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemTagEntityPresenter>();
    CopyPresenterTo(*copy);
    copy->_itemTag = _itemTag;
    return copy;
}

} // namespace Korrin::RPG::UI
