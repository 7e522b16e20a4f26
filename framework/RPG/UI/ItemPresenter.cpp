/*
 * Puts one item on its view and keeps the amount current. SetItem ends the old subscription,
 * writes the new item's values, subscribes to its amount and then hands the same item to the
 * nested presenters.
 */
#include "framework/RPG/UI/ItemPresenter.h"

namespace Korrin::RPG::UI {

void ItemPresenter::SetItem(std::shared_ptr<Items::Item> item)
{
    _amountChanged.Reset();
    _item = std::move(item);
    Items::IItemView* view = View();
    if (_item) {
        if (view) {
            view->SetItemEntity(_item->ItemEntity());
            view->SetRarity(_item->Rarity());
            // The format goes before the amount because ItemView builds the label text inside
            // SetAmount, with the format it holds at that moment.
            view->SetAmountFormat(_item->ItemEntity() ? _item->ItemEntity()->AmountFormat : std::string());
            view->SetAmount(_item->Amount());
        }
        // The view is looked up on each change instead of being captured, so the subscription is
        // made even when there is no view yet.
        _amountChanged = _item->OnAmountChanged.SubscribeScoped([this](float, float to) {
            if (Items::IItemView* v = View()) v->SetAmount(to);
        });
    } else if (view) {
        view->SetAmount(0);
    }
    // Reached with none as well, so that the level presenter also lets go of the former item.
    if (auto* level = _itemLevelPresenter.Get()) level->SetItem(_item);
    if (auto* effects = _itemEffectsPresenter.Get()) effects->SetItem(_item);
}

void ItemPresenter::Deinitialize()
{
    _amountChanged.Reset();
    PresenterOf::Deinitialize();
}

Engine::Component* ItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_itemLevelPresenter = _itemLevelPresenter;
    copy->_itemEffectsPresenter = _itemEffectsPresenter;
    return copy;
}

void ItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    PresenterOf::RemapAfterClone(map);
    _itemLevelPresenter = map.Map(_itemLevelPresenter);
    _itemEffectsPresenter = map.Map(_itemEffectsPresenter);
}

} // namespace Korrin::RPG::UI
