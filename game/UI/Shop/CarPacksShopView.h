#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/CarShopOfferListPresenter.h"
#include "game/UI/Shop/CarShopOfferPresenter.h"
#include "game/UI/Shop/ICarPacksShopView.h"

namespace DragRacing::UI::Shop {

// The expansion-packs window's look: the car's offer card and the cards of its expansion packs.
class CarPacksShopView : public Korrin::Architecture::MVP::View, public ICarPacksShopView {
public:
    void SetCarOffer(const Services::CarShopOffer& offer) override;
    void SetExpansionOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers) override;

    // Set by the scene builder; each may be empty.
    Engine::Ref<CarShopOfferPresenter> _mainOffer;
    Engine::Ref<CarShopOfferListPresenter> _expansionOffers;
};

} // namespace DragRacing::UI::Shop
