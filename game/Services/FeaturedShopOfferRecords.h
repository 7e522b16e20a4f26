#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/RPG/PaymentData.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::Services {

// The JSON texts of a featured offer: its content (payload) and its price, and the remote
// overrides of both. Property names are the declared ones; a member of the wrong form throws,
// a missing one keeps its default, a null list entry reads as an absent entry.

struct FeaturedShopOfferPayloadItem {
    std::int32_t ItemID = 0;
    std::int32_t Count = 0;
};

struct FeaturedShopOfferPayload {
    std::optional<std::vector<std::optional<FeaturedShopOfferPayloadItem>>> Items;
    std::optional<std::vector<std::int32_t>> Packs;
};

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

// A validated offer. Exactly one of IapId and CurrencyPrice is set.
struct FeaturedShopOfferData {
    std::string OfferId;
    ShopSections Section = ShopSections::Featured;
    std::int32_t SortOrder = 0;
    std::shared_ptr<const FeaturedShopOfferPayload> Payload; // none when the payload text was blank
    std::optional<std::string> IapId;
    std::optional<Korrin::RPG::Items::PaymentData> CurrencyPrice;
};

void from_json(const nlohmann::ordered_json& json, FeaturedShopOfferPayload& data);
void from_json(const nlohmann::ordered_json& json, FeaturedShopOfferPricePayload& data);
void from_json(const nlohmann::ordered_json& json, FeaturedShopOfferOverridesConfigData& data);

} // namespace DragRacing::Services
