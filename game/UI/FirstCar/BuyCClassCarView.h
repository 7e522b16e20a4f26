#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/FirstCar/IBuyFirstCarView.h"
#include "game/UI/Shop/CarShopOfferListPresenter.h"

namespace DragRacing::UI {

// The C-class prompt's panel: the C-class cars as offer cards.
class BuyCClassCarView : public Korrin::Architecture::MVP::View, public IBuyFirstCarView {
public:
    // Nothing when the list is not set.
    void SetCarOffers(std::shared_ptr<Korrin::UI::ListDataModel<Services::CarShopOffer>> offers) override
    {
        if (auto* list = _shopOfferListPresenter.Get()) list->SetItems(std::move(offers));
    }

    // Set by the scene builder; may be empty.
    Engine::Ref<Shop::CarShopOfferListPresenter> _shopOfferListPresenter;
};

} // namespace DragRacing::UI
