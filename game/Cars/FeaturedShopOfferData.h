#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/RPG/PaymentData.h"
#include "game/Cars/ShopSections.h"

namespace DragRacing::Services {

// A featured offer as the offer provider publishes it and the cars shop turns it into a card.
// Kept with the shop, which the provider's library links, so neither links the other back.

struct FeaturedShopOfferPayloadItem {
    std::int32_t ItemID = 0;
    std::int32_t Count = 0;
};

// What the offer grants: items, and car packs by the entity id of each pack's ownership tag.
struct FeaturedShopOfferPayload {
    std::optional<std::vector<std::optional<FeaturedShopOfferPayloadItem>>> Items;
    std::optional<std::vector<std::int32_t>> Packs;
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

} // namespace DragRacing::Services
