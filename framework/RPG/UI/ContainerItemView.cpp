/*
 * Forwards the stack it is given to a nested item presenter and brings that presenter up as part
 * of its own initialisation. Without a nested presenter, both steps do nothing.
 */
#include "framework/RPG/UI/ContainerItemView.h"

namespace Korrin::RPG::UI {

void ContainerItemView::Initialize()
{
    View::Initialize();
    // The nested presenter shares this view's service locator.
    if (auto* presenter = _itemPresenter.Get()) presenter->InvokeInitialization(*ServiceLocator());
}

void ContainerItemView::SetItem(std::shared_ptr<Items::Item> item)
{
    if (auto* presenter = _itemPresenter.Get()) presenter->SetItem(std::move(item));
}

Engine::Component* ContainerItemView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ContainerItemView>();
    CopyViewTo(*copy);
    copy->_itemPresenter = _itemPresenter;
    return copy;
}

void ContainerItemView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // CloneTo copied a reference to the source's presenter; this redirects it to the clone's
    // counterpart.
    _itemPresenter = map.Map(_itemPresenter);
}

} // namespace Korrin::RPG::UI
