/*
 * Feeds an item's level and maximum level to the level view, first as they stand and then through
 * two subscriptions that last until the next SetItem or until deinitialization.
 */
#include "framework/RPG/UI/ItemLevelPresenter.h"

namespace Korrin::RPG::UI {

void ItemLevelPresenter::SetItem(std::shared_ptr<Items::Item> item)
{
    // Both subscriptions end before the item is replaced, so a former item can't write to the view
    // any more, even when the new item is none.
    _levelChanged.Reset();
    _maxLevelChanged.Reset();
    _item = std::move(item);
    if (!_item) return;
    SetCurrentLevel(_item->Level());
    SetMaxLevel(_item->MaxLevel());
    _levelChanged = _item->OnLevelChanged.SubscribeScoped([this](std::int32_t, std::int32_t to) { SetCurrentLevel(to); });
    _maxLevelChanged = _item->OnMaxLevelChanged.SubscribeScoped([this](std::int32_t, std::int32_t to) { SetMaxLevel(to); });
}

void ItemLevelPresenter::Deinitialize()
{
    _levelChanged.Reset();
    _maxLevelChanged.Reset();
    LevelPresenter::Deinitialize();
}

Engine::Component* ItemLevelPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemLevelPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace Korrin::RPG::UI
