#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Shop/CarShopOfferListPresenter.h"
#include "game/UI/Shop/ICarShopSectionView.h"

namespace DragRacing::UI::Shop {

// The look of a shop section: its list of offer cards.
class CarShopSectionView : public Korrin::Architecture::MVP::View, public virtual ICarShopSectionView {
public:
    void SetOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers) override
    {
        if (auto* list = _offersListPresenter.Get()) list->SetItems(std::move(offers));
    }

    // Set by the scene builder.
    Engine::Ref<CarShopOfferListPresenter> _offersListPresenter;
};

} // namespace DragRacing::UI::Shop
