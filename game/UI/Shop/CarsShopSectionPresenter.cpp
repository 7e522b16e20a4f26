/*
 * Supplies the car section with the shop service's offers for CurrentCategory and picks the
 * starting tier from a campaign counter held in the account actor's attributes. Without the
 * service the offer list is empty.
 */
#include "game/UI/Shop/CarsShopSectionPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"

namespace DragRacing::UI::Shop {

void CarsShopSectionPresenter::Initialize()
{
    // Before the base, whose first sub-tab row reads the campaign counter.
    auto actor = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    _attributes = actor ? actor->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>() : nullptr;
    CategorizedShopSectionPresenter::Initialize();
}

CarsShopSectionPresenter::OfferList CarsShopSectionPresenter::GetOffers()
{
    return _shopService ? _shopService->GetOffers(CurrentCategory) : OfferList{};
}

ShopSections CarsShopSectionPresenter::DefaultCategoryFor(float campaignCounter)
{
    // The bound is exclusive: 6 still gives TierD, while 7 falls through to the next test and
    // gives TierC.
    if (campaignCounter < 7) return ShopSections::TierD;
    if (campaignCounter < 14) return ShopSections::TierC;
    return ShopSections::TierD;
}

ShopSections CarsShopSectionPresenter::GetDefaultCategory()
{
    auto* attributes = _attributes.Get();
    // Missing attributes count as 0, which is below 7 and so gives TierD.
    return DefaultCategoryFor(attributes ? attributes->GetCurrentValue(CounterCampaignD) : 0.0f);
}

// Needs to contain each tier that DefaultCategoryFor can return, so that the default is among the
// categories offered.
std::vector<ShopSections> CarsShopSectionPresenter::GetCategories() { return {ShopSections::TierX, ShopSections::TierC, ShopSections::TierD}; }

} // namespace DragRacing::UI::Shop
