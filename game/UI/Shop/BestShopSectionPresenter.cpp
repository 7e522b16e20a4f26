/*
 * Chooses the Best section's categories and offers, and updates them after each purchase. The
 * category list, the default category and the offers all draw on OffersOf, so they apply the same
 * filter.
 */
#include "game/UI/Shop/BestShopSectionPresenter.h"

namespace DragRacing::UI::Shop {

void BestShopSectionPresenter::Initialize()
{
    CategorizedShopSectionPresenter::Initialize();
    if (_shopService) _purchased = _shopService->OnPurchased.SubscribeScoped([this](const Cars::CarsShopService::PackPtr&) { UpdateOffers(); });
}

void BestShopSectionPresenter::Deinitialize()
{
    _purchased.Reset();
    CategorizedShopSectionPresenter::Deinitialize();
}

BestShopSectionPresenter::OfferList BestShopSectionPresenter::OffersOf(ShopSections section) const
{
    OfferList offers = _shopService ? _shopService->GetOffers(section) : OfferList{};
    // No store takes real money in this game, so its offers are not shown.
    std::erase_if(offers, [](const Services::CarShopOffer& offer) { return offer.Type == Services::CarShopOfferType::IAP; });
    return offers;
}

// Counts after the filter: a featured section holding two real-money offers and nothing else is
// treated as empty, and its category isn't listed.
bool BestShopSectionPresenter::AnyFeatured() const { return !OffersOf(ShopSections::Featured).empty(); }

BestShopSectionPresenter::OfferList BestShopSectionPresenter::GetOffers() { return OffersOf(CurrentCategory); }

// Makes the same test as GetCategories, so the default is in that list as long as the offers stay
// the same between the two calls.
ShopSections BestShopSectionPresenter::GetDefaultCategory() { return AnyFeatured() ? ShopSections::Featured : ShopSections::Currencies; }

std::vector<ShopSections> BestShopSectionPresenter::GetCategories()
{
    if (AnyFeatured()) return {ShopSections::Featured, ShopSections::Currencies};
    return {ShopSections::Currencies};
}

} // namespace DragRacing::UI::Shop
