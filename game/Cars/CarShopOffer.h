#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/RPG/PaymentData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarShopOfferType.h"

namespace DragRacing::Services {

// One card of a shop section.
struct CarShopOffer {
    std::string OfferId; // the featured offer's id; empty for plain pack offers
    CarShopOfferType Type = CarShopOfferType::Pack;
    std::shared_ptr<Cars::CarPackData> Pack;
    std::optional<Korrin::RPG::Items::PaymentData> PriceOverride; // replaces the pack's payment data
    std::string IAP; // the store product id of a real-money offer

    // The same card: a list finds an offer by these.
    friend bool operator==(const CarShopOffer& a, const CarShopOffer& b)
    {
        return a.OfferId == b.OfferId && a.Type == b.Type && a.Pack == b.Pack && a.IAP == b.IAP &&
               a.PriceOverride.has_value() == b.PriceOverride.has_value();
    }
};

} // namespace DragRacing::Services
