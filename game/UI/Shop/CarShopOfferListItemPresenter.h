#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/Presenter.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/Cars/CarShopOffer.h"

namespace DragRacing::UI::Shop {

// A row of an offer list: hands its offer to the card on it.
class CarShopOfferListItemPresenter : public Korrin::UI::ListItemPresenterOf<Services::CarShopOffer> {
public:
    // Set by the scene builder: the card, a shop offer presenter.
    Engine::Ref<Korrin::Architecture::MVP::Presenter> _presenter;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<Services::CarShopOffer>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
};

} // namespace DragRacing::UI::Shop
