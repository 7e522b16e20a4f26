#pragma once

#include "engine/core/ScopedSubscription.h"
#include "game/UI/Shop/CategorizedShopSectionPresenter.h"

namespace DragRacing::UI::Shop {

// The Best section: the featured offers (when there are any) and the currency offers, those
// for real money left out; every purchase rebuilds its list.
class BestShopSectionPresenter final : public CategorizedShopSectionPresenter<IBestShopSectionView> {
public:
    OfferList GetOffers() override;
    ShopSections GetDefaultCategory() override;
    std::vector<ShopSections> GetCategories() override;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    OfferList OffersOf(ShopSections section) const;
    bool AnyFeatured() const;

    Engine::ScopedSubscription _purchased;
};

} // namespace DragRacing::UI::Shop
