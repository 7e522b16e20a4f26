#pragma once

#include "game/UI/Shop/CarShopSectionPresenter.h"

namespace DragRacing::UI::Shop {

// The one section behind every other tab (paint, decals, neons, wheels, roof racks, cockpits,
// avatar): lists the offers of the tab it was last given.
class SimpleShopSectionPresenter final : public CarShopSectionPresenter<ISimpleShopSectionView> {
public:
    OfferList GetOffers() override { return _shopService ? _shopService->GetOffers(_section) : OfferList{}; }
    // A section still on screen is rebuilt at once; showing it rebuilds it again.
    void SetData(ShopSections section)
    {
        _section = section;
        auto* view = View();
        if (view && view->State() != Korrin::Architecture::MVP::ShowState::Hidden) UpdateOffers();
    }
    ShopSections Section() const { return _section; }

private:
    ShopSections _section = ShopSections::None;
};

} // namespace DragRacing::UI::Shop
