/*
 * Passes a row's pack to its card and makes sure that card is initialized.
 */
#include "game/UI/Shop/CarPackListItemPresenter.h"

namespace DragRacing::UI::Shop {

void CarPackListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<std::shared_ptr<Cars::CarPackData>>* dataModel)
{
    auto* card = _packPresenter.Get();
    if (!dataModel || !card) return;
    card->SetData(dataModel->Data);
    // Done after SetData: the card's Initialize applies the stored pack again, now with the shop
    // service. The check keeps a rebound row from initializing its card twice.
    if (auto* locator = ServiceLocator(); locator && !card->Initialized()) card->InvokeInitialization(*locator);
}

Engine::Component* CarPackListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPackListItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_packPresenter = _packPresenter;
    return copy;
}

void CarPackListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _packPresenter = map.Map(_packPresenter);
}

} // namespace DragRacing::UI::Shop
