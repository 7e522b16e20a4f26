#include "game/RewardSystems/RewardSystemData.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"

namespace DragRacing::RewardSystems {

using Json = nlohmann::json;

namespace {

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

template <class T>
T Named(const Json& json, const char* key, const std::map<std::string, T>& names, T fallback)
{
    if (!json.contains(key)) return fallback;
    const auto name = json.at(key).get<std::string>();
    auto found = names.find(name);
    if (found == names.end()) throw std::invalid_argument(std::string(key) + " \"" + name + "\" is unknown");
    return found->second;
}

RewardSlotData Slot(const Json& json, const RewardSystemData::Databases& databases)
{
    RewardSlotData slot;
    slot.Lock = Named(json, "Lock", LockNames, RewardLockType::None);
    for (const auto& id : json.value("Packs", Json::array())) {
        std::shared_ptr<Cars::CarPackData> pack;
        for (const auto& candidate : databases.Packs->Packs)
            if (candidate && candidate->ID && candidate->ID->ID() == id.get<std::int32_t>()) pack = candidate;
        if (!pack) throw std::invalid_argument("pack " + id.dump() + " doesn't exist");
        slot.Packs.push_back(pack);
    }
    for (const auto& entry : json.value("Items", Json::array())) {
        Korrin::RPG::Items::ItemFactoryData item;
        const auto itemId = entry.at("Item").get<std::int32_t>();
        item.ItemEntity = ById(databases.Items->Items, itemId);
        if (!item.ItemEntity) throw std::invalid_argument("item " + std::to_string(itemId) + " doesn't exist");
        if (entry.contains("Rarity")) {
            item.Rarity = ById(databases.Items->Rarities, entry.at("Rarity").get<std::int32_t>());
            if (!item.Rarity) throw std::invalid_argument("rarity " + entry.at("Rarity").dump() + " doesn't exist");
        }
        item.Level = entry.value("Level", 0);
        item.Amount = entry.at("Amount").get<float>();
        if (!(item.Amount > 0)) throw std::invalid_argument("item " + std::to_string(itemId) + " has no positive amount");
        slot.Items.push_back(item);
    }
    return slot;
}

} // namespace

void RewardSystemData::SetGetInfoToPacks()
{
    for (auto& tier : Tiers)
        for (auto* slot : {&tier.Rewards.Free, &tier.Rewards.Bonus})
            for (auto& pack : slot->Packs)
                if (pack) pack->GetInfoType = PackGetInfo;
}

std::optional<std::string> RewardSystemData::Validate() const
{
    if (Tiers.empty()) return "the track has no tier";
    std::int32_t previous = 0;
    for (std::size_t i = 0; i < Tiers.size(); ++i) {
        const auto& tier = Tiers[i];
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
    auto data = std::make_shared<RewardSystemData>();
    std::string where = fileName;
    try {
        if (!databases.Items || !databases.Packs) throw std::invalid_argument("the items and packs must be loaded first");
        if (json.contains("PointItemEntity")) {
            data->PointItemEntity = ById(databases.Items->Items, json.at("PointItemEntity").get<std::int32_t>());
            if (!data->PointItemEntity) throw std::invalid_argument("PointItemEntity doesn't exist");
        }
        if (json.contains("PointAttributeEntity")) {
            data->PointAttributeEntity =
                databases.RPG ? ById(databases.RPG->Attributes, json.at("PointAttributeEntity").get<std::int32_t>()) : nullptr;
            if (!data->PointAttributeEntity) throw std::invalid_argument("PointAttributeEntity doesn't exist");
        }
        data->PackGetInfo = Named(json, "PackGetInfo", InfoNames, Cars::CarPackGetInfoType::None);
        for (const auto& entry : json.value("Tiers", Json::array())) {
            where = fileName + " Tiers[" + std::to_string(data->Tiers.size()) + "]";
            RewardSystemTierData tier;
            tier.Comment = entry.value("Comment", std::string());
            tier.Tier = entry.at("Tier").get<std::int32_t>();
            tier.RequiredPoints = entry.at("RequiredPoints").get<std::int32_t>();
            const auto& rewards = entry.value("Rewards", Json::object());
            if (rewards.contains("Free")) tier.Rewards.Free = Slot(rewards.at("Free"), databases);
            if (rewards.contains("Bonus")) tier.Rewards.Bonus = Slot(rewards.at("Bonus"), databases);
            data->Tiers.push_back(std::move(tier));
        }
        where = fileName;
        if (auto error = data->Validate()) throw std::invalid_argument(*error);
    } catch (const std::exception& error) {
        throw Korrin::Core::ContentError(where + ": " + error.what());
    }
    data->SetGetInfoToPacks();
    return data;
}

std::shared_ptr<RewardSystemData> RewardSystemData::LoadFromContent(const std::string& fileName, const Databases& databases)
{
    return Load(Korrin::Core::ContentFiles::ReadJson(fileName), databases, fileName);
}

} // namespace DragRacing::RewardSystems
