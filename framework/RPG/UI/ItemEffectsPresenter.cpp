/*
 * Follows one item and rebuilds its modifier rows when the item is replaced or changes level. The
 * effects come from the equipment metadata of its definition, the level from the item itself.
 */
#include "framework/RPG/UI/ItemEffectsPresenter.h"

namespace Korrin::RPG::UI {

void ItemEffectsPresenter::SetItem(std::shared_ptr<Items::Item> item)
{
    // Unsubscribes from the previous item first, so its level changes no longer rebuild these
    // rows.
    _levelChanged.Reset();
    _item = std::move(item);
    if (_item) _levelChanged = _item->OnLevelChanged.SubscribeScoped([this](std::int32_t, std::int32_t) { ActualizeModifiers(); });
    ActualizeModifiers();
}

void ItemEffectsPresenter::ActualizeModifiers()
{
    const Items::ItemEntity* entity = _item ? _item->ItemEntity().get() : nullptr;
    const Items::EquipmentMetaData* equipment = entity ? entity->EquipmentMetaData.get() : nullptr;
    // Without an item this passes an empty list and level 0, which replaces the rows of the item
    // before.
    ActualizeModifiers(equipment ? equipment->ImplicitEffects : RPGEffectList{}, _item ? _item->Level() : 0);
}

void ItemEffectsPresenter::Deinitialize()
{
    _levelChanged.Reset();
    RPGEffectModifiersPresenterOf::Deinitialize();
}

Engine::Component* ItemEffectsPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemEffectsPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace Korrin::RPG::UI
