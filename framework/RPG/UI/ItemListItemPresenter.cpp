/*
 * Passes a list row's item on to a nested item presenter, and points the copied reference at the
 * clone's own presenter when the row is cloned.
 */
#include "framework/RPG/UI/ItemListItemPresenter.h"

namespace Korrin::RPG::UI {

void ItemListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<std::shared_ptr<Items::Item>>* dataModel)
{
    // A row without a data model passes none, so the item presenter drops its former item and
    // stops following the amount.
    if (auto* presenter = _itemPresenter.Get()) presenter->SetItem(dataModel ? dataModel->Data : nullptr);
}

Engine::Component* ItemListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemListItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_itemPresenter = _itemPresenter;
    return copy;
}

void ItemListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _itemPresenter = map.Map(_itemPresenter);
}

} // namespace Korrin::RPG::UI
