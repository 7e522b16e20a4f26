/*
 * Binds a list row to its card: the offer is passed on through IShopOfferPresenter, so the row
 * needs no concrete card type, and the card is then initialized if it was not yet.
 */
#include "game/UI/Shop/CarShopOfferListItemPresenter.h"

#include "game/UI/Shop/IShopOfferPresenter.h"

namespace DragRacing::UI::Shop {

void CarShopOfferListItemPresenter::ApplyDataModel(Korrin::UI::ListItemDataModel<Services::CarShopOffer>* dataModel)
{
    auto* card = _presenter.Get();
    if (!dataModel || !card) return;
    if (auto* offerCard = dynamic_cast<IShopOfferPresenter*>(card)) offerCard->SetData(dataModel->Data);
    // Data goes first: CarShopOfferPresenter keeps an offer given before Initialize and shows it
    // again from there.
    if (auto* locator = ServiceLocator(); locator && !card->Initialized()) card->InvokeInitialization(*locator);
}

Engine::Component* CarShopOfferListItemPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarShopOfferListItemPresenter>();
    CopyPresenterTo(*copy);
    copy->_presenter = _presenter;
    return copy;
}

void CarShopOfferListItemPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    ListItemPresenterOf::RemapAfterClone(map);
    _presenter = map.Map(_presenter);
}

} // namespace DragRacing::UI::Shop
