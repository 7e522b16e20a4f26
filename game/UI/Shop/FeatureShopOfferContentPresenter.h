/*
 * Passes pack, price, item and sale data straight to the view and keeps no copy, so a call made
 * while there is no view is dropped and not replayed later.
 */
#pragma once

#include "framework/Architecture/MVP/PresenterOf.h"
#include "game/UI/Shop/IFeatureShopOfferContentView.h"

namespace DragRacing::UI::Shop {

// Forwards a featured card's content to the layout's view.
class FeatureShopOfferContentPresenter final : public Korrin::Architecture::MVP::PresenterOf<IFeatureShopOfferContentView> {
public:
    using Prices = IFeatureShopOfferContentView::Prices;

    // The SetOffer... methods are the ones the featured card's view calls; each hands over to the
    // shorter setter, so a change there affects both names.
    void SetOfferPackContent(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price) { SetPack(pack, price); }
    void SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price)
    {
        if (auto* view = View()) view->SetPack(pack, price);
    }
    void SetOfferCurrencyPrice(const Prices& price) { SetPrice(price); }
    void SetPrice(const Prices& price)
    {
        if (auto* view = View()) view->SetPrice(price);
    }
    void SetOfferIapPrice(const std::string& text) { SetIAPPrice(text); }
    void SetIAPPrice(const std::string& text)
    {
        if (auto* view = View()) view->SetIAPPrice(text);
    }
    void SetItems(const std::vector<Korrin::RPG::Items::ItemFactoryData>& items)
    {
        if (auto* view = View()) view->SetItems(items);
    }
    void SetSale(float sale)
    {
        if (auto* view = View()) view->SetSale(sale);
    }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        // Copying the base presenter's state is enough, because this class adds no fields. A field
        // added later has to be copied here as well.
        auto* copy = clone.AddComponent<FeatureShopOfferContentPresenter>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

} // namespace DragRacing::UI::Shop
