/*
 * Passes the window's offer to its main card and the expansion offers to its list, skipping
 * whichever reference is empty.
 */
#include "game/UI/Shop/CarPacksShopView.h"

namespace DragRacing::UI::Shop {

void CarPacksShopView::SetCarOffer(const Services::CarShopOffer& offer)
{
    if (auto* card = _mainOffer.Get()) card->SetData(offer);
}

void CarPacksShopView::SetExpansionOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers)
{
    if (auto* list = _expansionOffers.Get()) list->SetItems(std::move(offers));
}

} // namespace DragRacing::UI::Shop
