/*
 * Turns the JSON texts of featured shop offers into typed records. Each from_json overload first
 * requires an object, then reads its members through the helpers above it, which leave the target
 * alone when a member is missing or null and throw JsonParseError on a wrong form. The overloads
 * match the signature nlohmann's get<T>() looks for. Lists and the currency price are built aside
 * and moved in once complete, so a throw can leave earlier members set but not a half-read list.
 */
#include "game/Services/FeaturedShopOfferRecords.h"

#include <limits>

#include "engine/json/JsonFields.h"
#include "engine/json/JsonParseError.h"

namespace DragRacing::Services {

namespace {

using Json = nlohmann::ordered_json;
using Engine::JsonFields;
using Engine::JsonParseError;

// Reads 64 bits first so that a number too large is reported, not wrapped: 2147483647 passes,
// 2147483648 throws.
std::int32_t ToInt32(const Json& value, const std::string& what)
{
    const std::int64_t number = JsonFields::ToInt64(value, what);
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        throw JsonParseError("'" + what + "': out of range");
    return static_cast<std::int32_t>(number);
}

// A missing or null member leaves out untouched, so the caller must have put the default there
// beforehand.
void GetInt32(const Json& json, const char* name, std::int32_t& out)
{
    auto found = json.find(name);
    if (found != json.end() && !found->is_null()) out = ToInt32(*found, name);
}

// A list of records, each read by read; null entries stay absent; null or missing leaves none.
template <class T, class Read>
void GetList(const Json& json, const char* name, std::optional<std::vector<std::optional<T>>>& out, Read read)
{
    auto found = json.find(name);
    // In a fresh record this leaves Items without a value, but Offers with the empty list it
    // starts with.
    if (found == json.end() || found->is_null()) return;
    if (!found->is_array()) throw JsonParseError(std::string("'") + name + "': expected an array");
    std::vector<std::optional<T>> items;
    for (const Json& item : *found) {
        if (item.is_null()) {
            // Adds an empty optional, so positions still match the JSON: an object followed by
            // null gives two entries, the second absent.
            items.emplace_back();
            continue;
        }
        JsonFields::RequireObject(item, name);
        items.emplace_back(read(item));
    }
    out = std::move(items);
}

} // namespace

void from_json(const Json& json, FeaturedShopOfferPayload& data)
{
    JsonFields::RequireObject(json, "FeaturedShopOfferPayload");
    GetList<FeaturedShopOfferPayloadItem>(json, "Items", data.Items, [](const Json& item) {
        FeaturedShopOfferPayloadItem entry;
        GetInt32(item, "ItemID", entry.ItemID);
        GetInt32(item, "Count", entry.Count);
        return entry;
    });
    auto packs = json.find("Packs");
    if (packs != json.end() && !packs->is_null()) {
        if (!packs->is_array()) throw JsonParseError("'Packs': expected an array");
        std::vector<std::int32_t> ids;
        // Pack ids have no absent form, unlike Items: every element goes to ToInt32, a null one
        // too.
        for (const Json& id : *packs) ids.push_back(ToInt32(id, "Packs"));
        data.Packs = std::move(ids);
    }
}

// Reads IapId and Currency independently. The rule that exactly one is given is not checked here,
// so the user of the record has to apply it.
void from_json(const Json& json, FeaturedShopOfferPricePayload& data)
{
    JsonFields::RequireObject(json, "FeaturedShopOfferPricePayload");
    JsonFields::Get(json, "IapId", data.IapId);
    auto currency = json.find("Currency");
    if (currency == json.end() || currency->is_null()) return;
    JsonFields::RequireObject(*currency, "Currency");
    FeaturedShopCurrencyPricePayload price;
    // Starting from the default lets a missing PaymentType pass the check below and stay
    // Selectable.
    std::int32_t type = static_cast<std::int32_t>(price.PaymentType);
    GetInt32(*currency, "PaymentType", type);
    // Checked before the cast, with Unsellable as the upper bound; an enumerator placed after it
    // is refused until this bound moves.
    if (type < 0 || type > static_cast<std::int32_t>(Korrin::RPG::Items::PaymentPriceType::Unsellable))
        throw JsonParseError("'PaymentType': " + std::to_string(type) + " is not a payment type");
    price.PaymentType = static_cast<Korrin::RPG::Items::PaymentPriceType>(type);
    GetList<FeaturedShopCurrencyPriceItem>(*currency, "Prices", price.Prices, [](const Json& item) {
        FeaturedShopCurrencyPriceItem entry;
        GetInt32(item, "ItemId", entry.ItemId);
        GetInt32(item, "Amount", entry.Amount);
        return entry;
    });
    data.Currency = std::move(price);
}

void from_json(const Json& json, FeaturedShopOfferOverridesConfigData& data)
{
    JsonFields::RequireObject(json, "FeaturedShopOfferOverridesConfigData");
    // PayloadJson and PriceJson stay unparsed text here, so a malformed inner text does not fail
    // the reading of the list.
    GetList<FeaturedShopOfferOverrideEntry>(json, "Offers", data.Offers, [](const Json& item) {
        FeaturedShopOfferOverrideEntry entry;
        JsonFields::Get(item, "OfferId", entry.OfferId);
        JsonFields::Get(item, "PayloadJson", entry.PayloadJson);
        JsonFields::Get(item, "PriceJson", entry.PriceJson);
        return entry;
    });
}

} // namespace DragRacing::Services
