#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/ItemFactoryData.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Shop {

// One layout of a featured offer card: a pack, or the first item of the payload, with its price.
class IFeatureShopOfferContentView : public virtual Korrin::Architecture::MVP::IView {
public:
    using Prices = Cars::CarPackData::PriceList;

    virtual void SetPack(const std::shared_ptr<Cars::CarPackData>& pack, const Prices& price) = 0;
    // Every price the buy takes.
    virtual void SetPrice(const Prices& price) = 0;
    virtual void SetSale(float sale) = 0;
    virtual void SetIAPPrice(const std::string& text) = 0;
    virtual void SetItems(const std::vector<Korrin::RPG::Items::ItemFactoryData>& items) = 0;
};

} // namespace DragRacing::UI::Shop
