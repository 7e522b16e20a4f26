/*
 * Passes an offer's pack straight to the card's view and keeps no copy, so a null pack reaches the
 * view too and hides the card there.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Shop/IPackShopOfferView.h"
#include "game/UI/Shop/ShopOfferPresenter.h"

namespace DragRacing::UI::Shop {

// The plain pack card of a shop list.
class PackShopOfferPresenter final : public ShopOfferPresenter<IPackShopOfferView> {
public:
    void SetData(const Services::CarShopOffer& offer) override
    {
        if (auto* view = View()) view->SetPack(offer.Pack);
    }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        // The class has no fields of its own, so nothing is copied beyond the base.
        auto* copy = clone.AddComponent<PackShopOfferPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI::Shop
