/*
 * Registers the two config sections, each with a comparer that tells a real change from the same
 * content fetched again. Season configs are compared by id, storage id and moment in time, offer
 * overrides entry by entry. The hashes are built from the same fields through StringHash,
 * TicksHash and Mix, in unsigned arithmetic so that overflow wraps.
 */
#include "game/Services/ZorvaneRemoteConfig.h"

namespace DragRacing::Services {

namespace {

using RewardSystems::SeasonConfigData;

// The multiplication makes the order of the values count: from 17, mixing 1 then 2 gives 16370,
// while 2 then 1 gives 16400.
std::uint32_t Mix(std::uint32_t hash, std::int32_t value) { return hash * 31u + static_cast<std::uint32_t>(value); }

// Folds both halves of the 64-bit ticks into 32 bits, so times that differ only in the high half
// still differ: 2^32 + 5 gives 1 ^ 5 = 4.
std::int32_t TicksHash(Engine::DateTime value)
{
    const auto ticks = static_cast<std::uint64_t>(value.Ticks());
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ticks) ^ static_cast<std::uint32_t>(ticks >> 32));
}

} // namespace

const std::shared_ptr<const ZorvaneRemoteConfig::SeasonConfigComparer> ZorvaneRemoteConfig::SeasonConfigComparer::Instance =
    std::make_shared<const SeasonConfigComparer>();
const std::shared_ptr<const ZorvaneRemoteConfig::FeaturedShopOfferOverridesConfigComparer>
    ZorvaneRemoteConfig::FeaturedShopOfferOverridesConfigComparer::Instance = std::make_shared<const FeaturedShopOfferOverridesConfigComparer>();

ZorvaneRemoteConfig::ZorvaneRemoteConfig(const std::string& environmentId, const std::string& customUserId,
                                         std::shared_ptr<Engine::IRemoteConfigPlatform> platform)
    : VantorRemoteConfigService(environmentId, customUserId, std::move(platform))
{
    _season = RegisterJsonSection<SeasonConfigData>("Season", "[RemoteConfig][Season]", SeasonConfigComparer::Instance);
    _overrideOfferData = RegisterJsonSection<FeaturedShopOfferOverridesConfigData>(
        "OverrideOfferData", "[RemoteConfig][FeaturedShop]", FeaturedShopOfferOverridesConfigComparer::Instance);
    // Comes after both registrations, so both sections are there to receive the cached values.
    BootstrapCurrentSnapshot();
}

std::int32_t ZorvaneRemoteConfig::StringHash(const std::optional<std::string>& text)
{
    if (!text) return 0;
    std::uint32_t hash = 2166136261u; // FNV-1a
    // Bytes are taken as unsigned, or those above 127 would be sign-extended where char is signed
    // and the hash would differ between machines. An empty text keeps the start value, so it
    // differs from a missing one.
    for (unsigned char c : *text) hash = (hash ^ c) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

Engine::DateTime ZorvaneRemoteConfig::SeasonConfigComparer::NormalizeUtc(Engine::DateTime value)
{
    // An unmarked time is the device's local clock reading, as a local one is.
    return value.ToUniversalTime();
}

bool ZorvaneRemoteConfig::SeasonConfigComparer::Equals(const SeasonConfigData* x, const SeasonConfigData* y) const
{
    if (x == y) return true;
    if (!x || !y) return false;
    // Times are compared after conversion, so one moment written as local time and as UTC is no
    // change.
    return x->SeasonId == y->SeasonId && x->RewardStorageId == y->RewardStorageId &&
           NormalizeUtc(x->StartUtc) == NormalizeUtc(y->StartUtc) && NormalizeUtc(x->EndUtc) == NormalizeUtc(y->EndUtc);
}

// Uses the fields of Equals with the same time conversion, so equal configs hash alike. A field
// added to one must be added to the other.
std::int32_t ZorvaneRemoteConfig::SeasonConfigComparer::GetHashCode(const SeasonConfigData* value) const
{
    if (!value) return 0;
    std::uint32_t hash = 17;
    hash = Mix(hash, StringHash(value->SeasonId));
    hash = Mix(hash, value->RewardStorageId);
    hash = Mix(hash, TicksHash(NormalizeUtc(value->StartUtc)));
    hash = Mix(hash, TicksHash(NormalizeUtc(value->EndUtc)));
    return static_cast<std::int32_t>(hash);
}

bool ZorvaneRemoteConfig::FeaturedShopOfferOverridesConfigComparer::Equals(const FeaturedShopOfferOverridesConfigData* x,
                                                                           const FeaturedShopOfferOverridesConfigData* y) const
{
    if (x == y) return true;
    if (!x || !y) return false;
    // A missing list is compared as an empty one, so going from one to the other is no change.
    static const std::vector<std::optional<FeaturedShopOfferOverrideEntry>> none;
    const auto& a = x->Offers ? *x->Offers : none;
    const auto& b = y->Offers ? *y->Offers : none;
    if (a.size() != b.size()) return false;
    const FeaturedShopOfferOverrideEntry absent;
    // Entries are compared by position, so the same offers in another order count as a change. A
    // null entry equals one with nothing set.
    for (size_t i = 0; i < a.size(); ++i) {
        const auto& left = a[i] ? *a[i] : absent;
        const auto& right = b[i] ? *b[i] : absent;
        if (left.OfferId != right.OfferId || left.PayloadJson != right.PayloadJson || left.PriceJson != right.PriceJson)
            return false;
    }
    return true;
}

std::int32_t ZorvaneRemoteConfig::FeaturedShopOfferOverridesConfigComparer::GetHashCode(const FeaturedShopOfferOverridesConfigData* value) const
{
    if (!value || !value->Offers) return 0;
    std::uint32_t hash = 17;
    for (const auto& entry : *value->Offers) {
        // A null entry mixes in three zeros and still moves the hash: a list of one null entry
        // gives 17 * 31 * 31 * 31 = 506447.
        hash = Mix(hash, entry ? StringHash(entry->OfferId) : 0);
        hash = Mix(hash, entry ? StringHash(entry->PayloadJson) : 0);
        hash = Mix(hash, entry ? StringHash(entry->PriceJson) : 0);
    }
    return static_cast<std::int32_t>(hash);
}

} // namespace DragRacing::Services
