/*
 * Connects one item definition to a container and pushes the matching stack to the view. Setting
 * either part triggers a refresh, which does nothing until both are known, so they may arrive in
 * any order.
 */
#include "framework/RPG/UI/ContainerItemPresenter.h"

namespace Korrin::RPG::UI {

void ContainerItemPresenter::SetItemEntity(std::shared_ptr<Items::ItemEntity> itemEntity)
{
    _itemEntity = std::move(itemEntity);
    Refresh();
}

void ContainerItemPresenter::SetContainer(Items::IItemContainer* container)
{
    // Ends the old container's notifications before the switch, also when the new one is null.
    _amountChanged.Reset();
    _cointainer = container;
    // The interface pointer alone can't tell whether its object still exists. An engine object's
    // handle can; any other container must outlive its use here.
    auto* object = dynamic_cast<Engine::Object*>(container);
    _cointainerHandle = object ? object->Handle() : nullptr;
    if (!container) return;
    Refresh();
    _amountChanged = container->OnItemAmountChanged.SubscribeScoped([this](const std::shared_ptr<Items::Item>& item, float, float) {
        const Items::ItemEntity* entity = item ? item->ItemEntity().get() : nullptr;
        // Definitions are compared by value, so a different instance of an equal definition also
        // refreshes.
        if (entity && _itemEntity && *entity == *_itemEntity) Refresh();
    });
}

Items::IItemContainer* ContainerItemPresenter::Container() const
{
    // The handle outlives the object, and its cleared pointer marks the container as gone.
    if (_cointainerHandle && !_cointainerHandle->object) return nullptr;
    return _cointainer;
}

void ContainerItemPresenter::Refresh()
{
    Items::IItemContainer* container = Container();
    if (!container || !_itemEntity) return;
    if (IContainerItemView* view = View()) view->SetItem(container->Get(_itemEntity.get()));
}

void ContainerItemPresenter::Deinitialize()
{
    PresenterOf::Deinitialize();
    _amountChanged.Reset();
}

Engine::Component* ContainerItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ContainerItemPresenter>();
    CopyContainerPresenterTo(*copy);
    return copy;
}

} // namespace Korrin::RPG::UI
