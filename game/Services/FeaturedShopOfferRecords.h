#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/RPG/PaymentData.h"
#include "game/Cars/FeaturedShopOfferData.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::Services {

// The JSON texts of a featured offer: its content (payload) and its price, and the remote
// overrides of both; the payload and the validated offer live in game/Cars, as the shop reads
// them. Property names are the declared ones; a member of the wrong form throws, a missing one
// keeps its default, a null list entry reads as an absent entry.

struct FeaturedShopCurrencyPriceItem {
    std::int32_t ItemId = 0;
    std::int32_t Amount = 0;
};

struct FeaturedShopCurrencyPricePayload {
    Korrin::RPG::Items::PaymentPriceType PaymentType = Korrin::RPG::Items::PaymentPriceType::Selectable;
    std::optional<std::vector<std::optional<FeaturedShopCurrencyPriceItem>>> Prices;
};

// Exactly one of the two must be given.
struct FeaturedShopOfferPricePayload {
    std::optional<std::string> IapId;
    std::optional<FeaturedShopCurrencyPricePayload> Currency;
};

struct FeaturedShopOfferOverrideEntry {
    std::optional<std::string> OfferId;
    std::optional<std::string> PayloadJson;
    std::optional<std::string> PriceJson;
};

// The value of the remote section "OverrideOfferData".
struct FeaturedShopOfferOverridesConfigData {
    std::optional<std::vector<std::optional<FeaturedShopOfferOverrideEntry>>> Offers =
        std::vector<std::optional<FeaturedShopOfferOverrideEntry>>();
};

void from_json(const nlohmann::ordered_json& json, FeaturedShopOfferPayload& data);
void from_json(const nlohmann::ordered_json& json, FeaturedShopOfferPricePayload& data);
void from_json(const nlohmann::ordered_json& json, FeaturedShopOfferOverridesConfigData& data);

} // namespace DragRacing::Services
