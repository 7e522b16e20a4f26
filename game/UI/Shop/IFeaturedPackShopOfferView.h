/*
 * Contract for a featured card that can be filled in three ways: as a store product with ready
 * price text, as an offer paid from a price list, or as a car pack.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/ItemFactoryData.h"
#include "game/Cars/CarPackData.h"
#include "game/UI/Shop/FeaturedPackType.h"

namespace DragRacing::UI::Shop {

class IFeaturedPackShopOfferView : public virtual Korrin::Architecture::MVP::IView {
public:
    using Items = std::vector<Korrin::RPG::Items::ItemFactoryData>;
    using Prices = Cars::CarPackData::PriceList;

    virtual void ShowType(FeaturedPackType type) = 0;
    virtual void SetIAP(const std::string& productId, const Items& items, const std::string& priceText) = 0;
    virtual void SetCurrency(const std::string& offerId, const Items& items, const Prices& price) = 0;
    virtual void SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price) = 0;

    // Carries no argument, so a listener has to know which offer the card currently shows.
    Engine::Event<> OnBuyClicked; // the card's button
};

} // namespace DragRacing::UI::Shop
