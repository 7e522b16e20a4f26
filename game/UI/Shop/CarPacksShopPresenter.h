#pragma once

#include <memory>

#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Shop/ICarPacksShopView.h"

namespace DragRacing::UI::Shop {

// The expansion-packs window: a car's offer with an offer per expansion pack of its pack.
class CarPacksShopPresenter : public Korrin::UI::WindowPresenter<ICarPacksShopView> {
public:
    using OfferModel = Korrin::UI::ListDataModel<Services::CarShopOffer>;

    void SetCarOffer(const Services::CarShopOffer& offer);
    const std::shared_ptr<OfferModel>& ExpansionOffers() const { return _expansionOffers; }

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    std::shared_ptr<Cars::CarsShopService> _carsShopService;
    std::shared_ptr<OfferModel> _expansionOffers;
};

} // namespace DragRacing::UI::Shop
