/*
 * Builds a reward track from JSON, turning the ids of items, rarities, packs and attributes into
 * pointers from databases loaded earlier. LoadFromContent reads the file and hands it to Load,
 * which reads the point sources, then each tier with its slots, checks the whole with Validate and
 * finally marks the packs. Problems are reported through a ContentReader that knows the position
 * in the content, and an unknown id is an error, not something to skip.
 */
#include "game/RewardSystems/RewardSystemData.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"
#include "framework/Core/ContentReader.h"

namespace DragRacing::RewardSystems {

using Json = nlohmann::json;

namespace {

// Names are matched exactly, including case.
const std::map<std::string, RewardLockType> LockNames = {
    {"None", RewardLockType::None}, {"Ads", RewardLockType::Ads}, {"Sealed", RewardLockType::Sealed}};
const std::map<std::string, Cars::CarPackGetInfoType> InfoNames = {
    {"None", Cars::CarPackGetInfoType::None}, {"Shop", Cars::CarPackGetInfoType::Shop},
    {"TrophyRoad", Cars::CarPackGetInfoType::TrophyRoad}, {"DailyLogin", Cars::CarPackGetInfoType::DailyLogin},
    {"IAP", Cars::CarPackGetInfoType::IAP}};

// By walking the lists: content is read before the databases build their id caches.
template <class List>
auto ById(const List& list, std::int32_t id) -> typename List::value_type
{
    for (const auto& entity : list)
        if (entity && entity->ID() == id) return entity;
    return nullptr;
}

using Korrin::Core::ContentReader;

template <class T>
T Named(const ContentReader& r, const Json& json, const char* key, const std::map<std::string, T>& names, T fallback)
{
    const auto name = r.Optional(json, key, std::string());
    // An absent key gives the fallback, but a key that is present must hold a known name: "Ads" is
    // accepted and "ads" is refused.
    if (!json.is_object() || !json.contains(key)) return fallback;
    auto found = names.find(name);
    // The next line dereferences the result, so this relies on Fail not returning.
    if (found == names.end()) r.Fail(std::string(key) + " \"" + name + "\" is unknown");
    return found->second;
}

// Resolves one slot object. Missing Packs or Items lists count as empty, so an empty object gives
// an empty slot with no lock.
RewardSlotData Slot(const ContentReader& r, const Json& json, const RewardSystemData::Databases& databases)
{
    RewardSlotData slot;
    r.Require(json.is_object(), "a reward slot is not an object");
    slot.Lock = Named(r, json, "Lock", LockNames, RewardLockType::None);
    for (const std::int32_t id : r.Optional(json, "Packs", std::vector<std::int32_t>())) {
        std::shared_ptr<Cars::CarPackData> pack;
        // The walk does not stop at a match, so among packs sharing an id the last one wins. Null
        // packs and packs without an ID are passed over.
        for (const auto& candidate : databases.Packs->Packs)
            if (candidate && candidate->ID && candidate->ID->ID() == id) pack = candidate;
        r.Require(pack != nullptr, "pack " + std::to_string(id) + " doesn't exist");
        slot.Packs.push_back(pack);
    }
    for (const auto& entry : r.Optional(json, "Items", Json::array())) {
        Korrin::RPG::Items::ItemFactoryData item;
        const auto itemId = r.Required<std::int32_t>(entry, "Item");
        item.ItemEntity = ById(databases.Items->Items, itemId);
        r.Require(item.ItemEntity != nullptr, "item " + std::to_string(itemId) + " doesn't exist");
        // Rarity may be left out, but an id that is given has to exist.
        if (entry.contains("Rarity")) {
            const auto rarityId = r.Required<std::int32_t>(entry, "Rarity");
            item.Rarity = ById(databases.Items->Rarities, rarityId);
            r.Require(item.Rarity != nullptr, "rarity " + std::to_string(rarityId) + " doesn't exist");
        }
        item.Level = r.Optional(entry, "Level", 0);
        item.Amount = r.Required<float>(entry, "Amount");
        // The comparison refuses zero, negative amounts and NaN, and isfinite refuses infinity.
        r.Require(item.Amount > 0 && std::isfinite(item.Amount), "item " + std::to_string(itemId) + " has no positive finite amount");
        slot.Items.push_back(item);
    }
    return slot;
}

} // namespace

// Writes into the pack objects themselves, which the slots share with the pack database. A pack
// used by two tracks therefore carries the value of the track marked last.
void RewardSystemData::SetGetInfoToPacks()
{
    for (auto& tier : Tiers)
        for (auto* slot : {&tier.Rewards.Free, &tier.Rewards.Bonus})
            for (auto& pack : slot->Packs)
                if (pack) pack->GetInfoType = PackGetInfo;
}

// Returns the first problem found as text, or nothing when the track is usable.
std::optional<std::string> RewardSystemData::Validate() const
{
    if (Tiers.empty()) return "the track has no tier";
    // Requirements are running totals that must rise: 10, 25, 40 passes, while 10, 10 fails at
    // tier 2. Starting from 0 means the first tier needs at least 1 point.
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < Tiers.size(); ++i) {
        const auto& tier = Tiers[i];
        // Numbers must run 1, 2, 3 without gaps, so a tier's number is always its index plus one.
        if (tier.Tier != static_cast<std::int32_t>(i) + 1)
            return "tier " + std::to_string(i + 1) + " is numbered " + std::to_string(tier.Tier);
        // A span of zero would complete a tier with no points and divide by nothing.
        if (tier.RequiredPoints <= previous)
            return "tier " + std::to_string(tier.Tier) + " requires " + std::to_string(tier.RequiredPoints) +
                   " points, not more than the tier before (" + std::to_string(previous) + ")";
        previous = tier.RequiredPoints;
    }
    return std::nullopt;
}

std::shared_ptr<RewardSystemData> RewardSystemData::Load(const Json& json, const Databases& databases, const std::string& fileName)
{
    return Load(json, databases, ContentReader(fileName));
}

std::shared_ptr<RewardSystemData> RewardSystemData::Load(const Json& json, const Databases& databases, const ContentReader& at)
{
    auto data = std::make_shared<RewardSystemData>();
    at.Require(databases.Items && databases.Packs, "the items and packs must be loaded first");
    at.Require(json.is_object(), "a reward track is not an object");
    at.Guard([&] {
        if (json.contains("PointItemEntity")) {
            data->PointItemEntity = ById(databases.Items->Items, at.Required<std::int32_t>(json, "PointItemEntity"));
            at.Require(data->PointItemEntity != nullptr, "PointItemEntity doesn't exist");
        }
        if (json.contains("PointAttributeEntity")) {
            const auto id = at.Required<std::int32_t>(json, "PointAttributeEntity");
            // RPG may be null, unlike the other two databases. A track that names an attribute
            // then fails on the next line, while one that doesn't still loads.
            data->PointAttributeEntity = databases.RPG ? ById(databases.RPG->Attributes, id) : nullptr;
            at.Require(data->PointAttributeEntity != nullptr, "PointAttributeEntity doesn't exist");
        }
        data->PackGetInfo = Named(at, json, "PackGetInfo", InfoNames, Cars::CarPackGetInfoType::None);
    });
    const ContentReader tiers = at.List("Tiers");
    // A missing list reads as empty, which Validate later refuses.
    for (const auto& entry : at.Optional(json, "Tiers", Json::array())) {
        // Each entry read so far has added one tier, so the count of stored tiers is this entry's
        // index for error messages.
        const ContentReader r = tiers.Position(data->Tiers.size());
        r.Guard([&] {
            RewardSystemTierData tier;
            tier.Comment = r.Optional(entry, "Comment", std::string());
            tier.Tier = r.Required<std::int32_t>(entry, "Tier");
            tier.RequiredPoints = r.Required<std::int32_t>(entry, "RequiredPoints");
            const auto rewards = r.Optional(entry, "Rewards", Json::object());
            // A tier without Free or Bonus keeps an empty slot there, which TryClaimReward
            // ignores.
            if (rewards.is_object() && rewards.contains("Free")) tier.Rewards.Free = Slot(r, rewards.at("Free"), databases);
            if (rewards.is_object() && rewards.contains("Bonus")) tier.Rewards.Bonus = Slot(r, rewards.at("Bonus"), databases);
            data->Tiers.push_back(std::move(tier));
        });
    }
    // Checked before the packs are marked, so a refused track leaves the shared pack objects
    // unchanged.
    if (auto error = data->Validate()) at.Fail(*error);
    data->SetGetInfoToPacks();
    return data;
}

std::shared_ptr<RewardSystemData> RewardSystemData::LoadFromContent(const std::string& fileName, const Databases& databases)
{
    return Load(Korrin::Core::ContentFiles::ReadJson(fileName), databases, fileName);
}

} // namespace DragRacing::RewardSystems
