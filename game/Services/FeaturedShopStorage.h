#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Cars/ShopSections.h"

namespace DragRacing::Services {

struct FeaturedShopStorageEntry {
    std::string OfferId;
    ShopSections Section = ShopSections::Featured;
    std::int32_t SortOrder = 0;
    std::string PayloadJson;
    std::string PriceJson;
};

// The featured offers shipped with the game (content/FeaturedShop.json).
class FeaturedShopStorage {
public:
    static constexpr const char* ContentFile = "FeaturedShop.json";

    std::vector<std::optional<FeaturedShopStorageEntry>> Entries;

    // Throws a content error naming the entry when the file is malformed; the offers' own
    // texts are checked when the catalogue is built.
    static std::shared_ptr<FeaturedShopStorage> LoadFromContent();
};

} // namespace DragRacing::Services
