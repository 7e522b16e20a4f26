#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace DragRacing::Services {

// One item of a redeem code's content: an item entity id and how many.
struct RedeemCodePayloadItem {
    std::int32_t ItemID = 0;
    std::int32_t Count = 0;
};

// What a redeem code grants, as the backend's payload text holds it. A missing list stays empty;
// unknown keys are ignored; a value of the wrong form throws.
struct RedeemCodePayload {
    std::vector<RedeemCodePayloadItem> Items;
    std::vector<std::int32_t> Packs; // car pack ids, in grant order

    // Throws for text that is not a JSON object of this shape (null and empty text included).
    static RedeemCodePayload Parse(const std::string& text);
};

void from_json(const nlohmann::ordered_json& j, RedeemCodePayloadItem& item);
void from_json(const nlohmann::ordered_json& j, RedeemCodePayload& payload);

} // namespace DragRacing::Services
