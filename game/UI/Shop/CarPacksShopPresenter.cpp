/*
 * Fills the expansion-packs window from a single offer: the main card gets the offer itself, then
 * the shop service is asked for offers on its pack's expansions, which reach the list in a fresh
 * model.
 */
#include "game/UI/Shop/CarPacksShopPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI::Shop {

void CarPacksShopPresenter::Initialize()
{
    WindowPresenter::Initialize();
    _carsShopService = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
}

void CarPacksShopPresenter::Deinitialize()
{
    _carsShopService.reset();
    WindowPresenter::Deinitialize();
}

void CarPacksShopPresenter::SetCarOffer(const Services::CarShopOffer& offer)
{
    auto* view = View();
    if (view) view->SetCarOffer(offer);
    // Without the service the list gets an empty model instead of keeping the previous car's
    // offers.
    auto offers = _carsShopService ? _carsShopService->GetExpansionOffers(offer.Pack.get()) : Cars::CarsShopService::OfferList{};
    _expansionOffers = std::make_shared<OfferModel>(std::move(offers), Cars::CarsShopService::OfferList{});
    if (view) view->SetExpansionOffers(_expansionOffers);
}

} // namespace DragRacing::UI::Shop
