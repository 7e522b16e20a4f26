/*
 * Turns the stored shop offers and their remote overrides into checked, sorted lists for two shop
 * sections. The constructor loads the shown times, subscribes to override changes and builds the
 * lists once; each later change runs the same rebuild from scratch. A rebuild parses and validates
 * every candidate through the helpers, which log the reason and return false on failure, then
 * swaps in the new maps and raises the change event. Readers get shared pointers to constant data,
 * so a rebuild does not alter what they hold. The shown times are separate state, keyed by offer
 * id, which a rebuild does not touch.
 */
#include "game/Services/FeaturedShopOfferProvider.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Cars/CarsShopService.h"
#include "game/Services/ZorvaneRemoteConfig.h"

namespace DragRacing::Services {

namespace {

using Korrin::RPG::Items::PaymentData;

// True for a missing, empty or all-whitespace text. It does not trim, so an id with spaces around
// it is still a different id. The character is taken as unsigned because isspace is undefined for
// negative values, which bytes above 127 can give where char is signed.
bool IsBlank(const std::optional<std::string>& text)
{
    return !text || std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c); });
}

// Gives names for log lines. There is no default case, so a compiler can warn when a new section
// is not listed; a value outside the enumeration falls through to the last return.
const char* SectionName(ShopSections section)
{
    switch (section) {
    case ShopSections::None: return "None";
    case ShopSections::TierS: return "TierS";
    case ShopSections::TierA: return "TierA";
    case ShopSections::TierB: return "TierB";
    case ShopSections::TierC: return "TierC";
    case ShopSections::TierD: return "TierD";
    case ShopSections::Extras: return "Extras";
    case ShopSections::Paint: return "Paint";
    case ShopSections::Wheels: return "Wheels";
    case ShopSections::Decals: return "Decals";
    case ShopSections::Neons: return "Neons";
    case ShopSections::Cockpits: return "Cockpits";
    case ShopSections::Avatar: return "Avatar";
    case ShopSections::Cars: return "Cars";
    case ShopSections::Currencies: return "Currencies";
    case ShopSections::Featured: return "Featured";
    case ShopSections::Roofracks: return "Roofracks";
    case ShopSections::TierX: return "TierX";
    }
    return "Unknown";
}

std::string ErrorMessage(const std::exception& error) { return error.what(); }

// One shared empty list, so GetOffers can answer for a section it doesn't hold without allocating
// or returning null.
const std::shared_ptr<const FeaturedShopOfferProvider::OfferList>& EmptyList()
{
    static const auto empty = std::make_shared<const FeaturedShopOfferProvider::OfferList>();
    return empty;
}

// Brings a saved tick count into the range a date can represent, so a damaged value becomes the
// nearest limit.
std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp(ticks, Engine::DateTime::MinTicks, Engine::DateTime::MaxTicks); }

} // namespace

// The overrides, both look-ups and the save action may be empty, and each use checks for that. The
// change handler captures this, so the subscription must not outlive the provider. The first
// rebuild raises OffersChanged before a caller can subscribe, so the initial lists have to be read
// with GetOffers.
FeaturedShopOfferProvider::FeaturedShopOfferProvider(std::shared_ptr<const FeaturedShopStorage> storage,
                                                     const FeaturedShopSaveData* saveData, std::shared_ptr<OverrideSection> overrides,
                                                     PackLookup packLookup, ItemLookup itemLookup, std::function<void()> saveAction)
    : _storage(std::move(storage)), _overrides(std::move(overrides)), _packLookup(std::move(packLookup)),
      _itemLookup(std::move(itemLookup)), _saveAction(std::move(saveAction))
{
    ApplySaveData(saveData);
    if (_overrides)
        _overridesChanged = _overrides->Changed().SubscribeScoped([this](OverrideSection::ValuePtr, OverrideSection::ValuePtr) { Rebuild(); });
    Rebuild();
}

namespace {

// Shares ownership of the whole configuration while pointing at one section inside it, so the
// section stays valid for as long as the provider holds this pointer.
std::shared_ptr<FeaturedShopOfferProvider::OverrideSection> OverridesOf(const std::shared_ptr<ZorvaneRemoteConfig>& remoteConfig)
{
    if (!remoteConfig) return nullptr;
    return std::shared_ptr<FeaturedShopOfferProvider::OverrideSection>(remoteConfig, &remoteConfig->OverrideOfferData());
}

// The shop registers the provider it reads, so the look-up holds the shop weakly.
FeaturedShopOfferProvider::PackLookup PacksOf(const std::shared_ptr<Cars::CarsShopService>& carsShop)
{
    if (!carsShop) return nullptr;
    // The shop is locked for each look-up. Once it is gone every pack counts as unknown, and the
    // next rebuild drops the offers that grant packs.
    return [shop = std::weak_ptr<Cars::CarsShopService>(carsShop)](std::int32_t id) -> std::shared_ptr<Cars::CarPackData> {
        auto live = shop.lock();
        return live ? live->GetPack(id) : nullptr;
    };
}

FeaturedShopOfferProvider::ItemLookup ItemsOf(const std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase>& items)
{
    if (!items) return nullptr;
    // The database is held strongly, unlike the shop, so it lives at least as long as the look-up.
    return [items](std::int32_t id) { return items->GetItemByEntityID(id); };
}

} // namespace

// Adapts the services to the look-ups and delegates to the constructor above. A missing service
// becomes an empty pointer or function: without the shop, offers that grant packs are dropped, and
// without the database, those that name items in the payload or price.
FeaturedShopOfferProvider::FeaturedShopOfferProvider(std::shared_ptr<const FeaturedShopStorage> storage,
                                                     const FeaturedShopSaveData* saveData,
                                                     const std::shared_ptr<ZorvaneRemoteConfig>& remoteConfig,
                                                     const std::shared_ptr<Cars::CarsShopService>& carsShop,
                                                     const std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase>& items)
    : FeaturedShopOfferProvider(std::move(storage), saveData, OverridesOf(remoteConfig), PacksOf(carsShop), ItemsOf(items),
                                [] { Korrin::Saves::SaveSystem::Save(false); })
{
}

FeaturedShopOfferProvider::~FeaturedShopOfferProvider() { Dispose(); }

// Replacing the subscription with an empty one ends it, so later override changes cause no
// rebuild. The current lists stay readable, and a second call does no harm.
void FeaturedShopOfferProvider::Dispose() { _overridesChanged = {}; }

// Replaces the shown times with the saved ones; no save data leaves them empty. Blank ids are
// skipped, as they are in SetLastShownUtc.
void FeaturedShopOfferProvider::ApplySaveData(const FeaturedShopSaveData* saveData)
{
    _lastShown.clear();
    if (!saveData) return;
    for (const auto& [id, ticks] : saveData->OfferShownUtcTicks)
        if (!IsBlank(id)) _lastShown[id] = Engine::DateTime(ClampTicks(ticks), Engine::DateTimeKind::Utc);
}

// Builds everything in local containers and publishes it at the end, so the members keep the
// previous result while entries are being checked.
void FeaturedShopOfferProvider::Rebuild()
{
    // 1. The overrides by id; a later entry with the same id wins.
    std::map<std::string, FeaturedShopOfferOverrideEntry> overrides;
    // A missing section, value or offer list means no overrides, and the stored offers are used as
    // shipped.
    if (_overrides && _overrides->HasValue())
        if (auto value = _overrides->Value(); value && value->Offers)
            for (const auto& entry : *value->Offers)
                if (entry && !IsBlank(entry->OfferId)) overrides[*entry->OfferId] = *entry;

    // 2. The stored offers in order.
    std::set<std::string> known;
    // Holds accepted offers only, while the set above holds every stored id that isn't blank. The
    // difference matters twice: an override for a rejected offer is not reported as unknown, and a
    // rejected entry does not block a later one with the same id.
    std::map<std::string, std::shared_ptr<const FeaturedShopOfferData>> byId;
    OfferList featured;
    OfferList currencies;
    if (_storage) {
        for (const auto& entry : _storage->Entries) {
            if (!entry || IsBlank(entry->OfferId)) continue;
            const std::string& id = entry->OfferId;
            known.insert(id);
            // If the first of two entries with the same id has a bad price, it never gets into the
            // map and the second is tried. If the first was accepted, the second is logged and
            // skipped.
            if (byId.count(id)) {
                Engine::Log::Error("[FeaturedShop] Duplicate offer id '" + id + "' found in storage. Using the first valid entry.");
                continue;
            }
            if (entry->Section != ShopSections::Currencies && entry->Section != ShopSections::Featured) {
                Engine::Log::Warning(Engine::Format("[FeaturedShop] Offer '{0}' uses unsupported section '{1}'.", id, SectionName(entry->Section)));
                continue;
            }
            std::string payloadText = entry->PayloadJson;
            std::string priceText = entry->PriceJson;
            if (auto found = overrides.find(id); found != overrides.end()) {
                // Payload and price are overridden separately, and each as a whole text rather
                // than field by field. A blank override keeps the stored text, so an override
                // can't clear a payload by sending an empty one.
                if (!IsBlank(found->second.PayloadJson)) payloadText = *found->second.PayloadJson;
                if (!IsBlank(found->second.PriceJson)) priceText = *found->second.PriceJson;
            }
            auto offer = std::make_shared<FeaturedShopOfferData>();
            std::shared_ptr<const FeaturedShopOfferPayload> payload;
            // The checks stop at the first failure, so a dropped offer logs one reason. The
            // payload must be parsed before it is validated, and the price check writes its result
            // straight into the new offer.
            if (!TryParsePayload(id, payloadText, payload) || !ValidatePayload(id, payload.get()) || !TryParsePrice(id, priceText, *offer))
                continue;
            offer->OfferId = id;
            offer->Section = entry->Section;
            offer->SortOrder = entry->SortOrder;
            offer->Payload = payload;
            byId[id] = offer;
            (entry->Section == ShopSections::Featured ? featured : currencies).push_back(offer);
        }
    }

    // 3. Overrides naming no stored offer.
    for (const auto& [id, entry] : overrides)
        if (!known.count(id)) Engine::Log::Warning("[FeaturedShop] Override for unknown offer id '" + id + "' was ignored.");

    // 4. Sort order, ties by id in ordinal order.
    const auto order = [](const auto& a, const auto& b) {
        // The lower sort order comes first. With orders 1 and 2, id b at 1 precedes id a at 2;
        // with equal orders, a precedes b. Accepted ids are unique, so no two offers compare as
        // equal.
        return a->SortOrder != b->SortOrder ? a->SortOrder < b->SortOrder : a->OfferId < b->OfferId;
    };
    std::stable_sort(featured.begin(), featured.end(), order);
    std::stable_sort(currencies.begin(), currencies.end(), order);

    // 5. Replaced as a whole: lists handed out earlier keep their contents.
    _offersById = std::move(byId);
    // Both sections get a list even when no offer was accepted for them.
    _offersBySection = {{ShopSections::Featured, std::make_shared<const OfferList>(std::move(featured))},
                        {ShopSections::Currencies, std::make_shared<const OfferList>(std::move(currencies))}};
    // Raised after both maps are replaced, so a handler that reads the offers sees the new ones.
    // It is raised on every rebuild, even if the result is the same as before.
    OffersChanged.Raise();
}

// A blank text is valid and leaves the payload null, meaning the offer carries none. A JSON null
// is rejected, as is text that can't be parsed or converted.
bool FeaturedShopOfferProvider::TryParsePayload(const std::string& id, const std::string& text,
                                                std::shared_ptr<const FeaturedShopOfferPayload>& payload) const
{
    payload = nullptr;
    if (IsBlank(text)) return true;
    try {
        // Both the parse and the conversion below report errors by throwing, and the handler turns
        // either into a log line and false. One malformed offer therefore doesn't stop the
        // rebuild.
        auto json = nlohmann::ordered_json::parse(text);
        if (json.is_null()) {
            Engine::Log::Warning("[FeaturedShop] Payload for offer '" + id + "' is null.");
            return false;
        }
        payload = std::make_shared<const FeaturedShopOfferPayload>(json.get<FeaturedShopOfferPayload>());
        return true;
    } catch (const std::exception& error) {
        Engine::Log::Warning("[FeaturedShop] Failed to parse payload for offer '" + id + "': " + ErrorMessage(error));
        return false;
    }
}

// Every pack and item the offer grants must exist, so nobody pays for something that can't be given.
bool FeaturedShopOfferProvider::ValidatePayload(const std::string& id, const FeaturedShopOfferPayload* payload) const
{
    // An offer without a payload has nothing to look up. In the lists below, the first unknown id
    // rejects the whole offer, and with no look-up set any id counts as unknown.
    if (!payload) return true;
    if (payload->Packs)
        for (std::int32_t pack : *payload->Packs)
            if (!_packLookup || !_packLookup(pack)) {
                Engine::Log::Warning(Engine::Format("[FeaturedShop] Offer '{0}' references unknown pack id '{1}'.", id, pack));
                return false;
            }
    if (payload->Items)
        for (const auto& item : *payload->Items)
            if (item && (!_itemLookup || !_itemLookup(item->ItemID))) {
                Engine::Log::Warning(Engine::Format("[FeaturedShop] Offer '{0}' references unknown item id '{1}'.", id, item->ItemID));
                return false;
            }
    return true;
}

// Reads the price into the offer as either a store product id or a currency price. Unlike a
// payload, a price is required, so blank text is rejected. On failure the caller discards the
// offer.
bool FeaturedShopOfferProvider::TryParsePrice(const std::string& id, const std::string& text, FeaturedShopOfferData& offer) const
{
    if (IsBlank(text)) {
        Engine::Log::Warning("[FeaturedShop] Offer '" + id + "' has empty price json.");
        return false;
    }
    FeaturedShopOfferPricePayload price;
    try {
        auto json = nlohmann::ordered_json::parse(text);
        if (json.is_null()) {
            Engine::Log::Warning("[FeaturedShop] Price for offer '" + id + "' is null.");
            return false;
        }
        price = json.get<FeaturedShopOfferPricePayload>();
    } catch (const std::exception& error) {
        Engine::Log::Warning("[FeaturedShop] Failed to parse price for offer '" + id + "': " + ErrorMessage(error));
        return false;
    }
    const bool hasIap = !IsBlank(price.IapId);
    // The two flags are equal when both kinds of price are given or neither is, and both cases are
    // rejected. Past this point exactly one is present, so the currency value can be read without
    // another check.
    if (hasIap == price.Currency.has_value()) {
        Engine::Log::Warning("[FeaturedShop] Offer '" + id + "' must define exactly one price branch.");
        return false;
    }
    if (hasIap) {
        offer.IapId = price.IapId;
        return true;
    }
    PaymentData payment;
    // Built in a local and moved into the offer only on success, so a half-filled price never
    // reaches it.
    if (!TryCreateCurrencyPrice(id, *price.Currency, payment)) return false;
    offer.CurrencyPrice = std::move(payment);
    return true;
}

// Resolves each item id of a currency price to its entity. Null entries are skipped, and one
// unknown id fails the whole price. The result may then be partly filled, so it must be used only
// when this returns true.
bool FeaturedShopOfferProvider::TryCreateCurrencyPrice(const std::string& id, const FeaturedShopCurrencyPricePayload& currency,
                                                       PaymentData& price) const
{
    price.PaymentType = currency.PaymentType;
    price.Prices.clear();
    if (!currency.Prices) return true;
    for (const auto& item : *currency.Prices) {
        if (!item) continue;
        auto entity = _itemLookup ? _itemLookup(item->ItemId) : nullptr;
        if (!entity) {
            Engine::Log::Warning(
                Engine::Format("[FeaturedShop] Offer '{0}' references unknown item id '{1}' in currency price.", id, item->ItemId));
            return false;
        }
        price.Prices.push_back({entity, item->Amount});
    }
    return true;
}

// The returned pointer is never null; sections other than the two published ones get the shared
// empty list. A caller that keeps it holds a snapshot and must ask again after OffersChanged.
std::shared_ptr<const FeaturedShopOfferProvider::OfferList> FeaturedShopOfferProvider::GetOffers(ShopSections section) const
{
    auto found = _offersBySection.find(section);
    return found == _offersBySection.end() ? EmptyList() : found->second;
}

// Finds an accepted offer by exact id. The output is cleared first, so it is null whenever this
// returns false.
bool FeaturedShopOfferProvider::TryGetOffer(const std::string& offerId, std::shared_ptr<const FeaturedShopOfferData>& offer) const
{
    offer = nullptr;
    if (IsBlank(offerId)) return false;
    auto found = _offersById.find(offerId);
    if (found == _offersById.end()) return false;
    offer = found->second;
    return true;
}

// No value means a blank id or an offer with no recorded showing.
std::optional<Engine::DateTime> FeaturedShopOfferProvider::GetLastShownUtc(const std::string& offerId) const
{
    if (IsBlank(offerId)) return std::nullopt;
    auto found = _lastShown.find(offerId);
    if (found == _lastShown.end()) return std::nullopt;
    return found->second;
}

// Records when an offer was shown and saves only if the moment differs from the stored one. The id
// need not belong to a current offer, so the time survives an offer's removal and return.
void FeaturedShopOfferProvider::SetLastShownUtc(const std::string& offerId, Engine::DateTime moment)
{
    if (IsBlank(offerId)) return;
    // Local and unmarked times are the device's clock readings.
    const auto utc = moment.ToUniversalTime();
    auto found = _lastShown.find(offerId);
    // Compared after conversion, so the same instant given as local time or as UTC causes no
    // second save.
    if (found != _lastShown.end() && found->second == utc) return;
    // Stored before the save action runs, so a save that calls GetSaveData includes the new
    // moment.
    _lastShown[offerId] = utc;
    if (_saveAction) _saveAction();
}

// The inverse of ApplySaveData: the moments were stored as UTC, so the tick counts can be read
// back as UTC.
FeaturedShopSaveData FeaturedShopOfferProvider::GetSaveData() const
{
    FeaturedShopSaveData data;
    for (const auto& [id, moment] : _lastShown) data.OfferShownUtcTicks[id] = moment.Ticks();
    return data;
}

} // namespace DragRacing::Services
