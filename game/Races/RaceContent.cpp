#include "game/Races/RaceContent.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"
#include "framework/Worlds/AdditiveSceneMapHandlerData.h"

namespace DragRacing::Races {

namespace {

using Json = nlohmann::json;
using Korrin::Core::ContentError;

[[noreturn]] void Fail(const std::string& what) { throw ContentError("Races: " + what); }

void Require(bool condition, const std::string& what)
{
    if (!condition) Fail(what);
}

float Finite(const Json& json, const char* key, float fallback, const std::string& where)
{
    if (!json.contains(key)) return fallback;
    const float value = json.at(key).get<float>();
    Require(std::isfinite(value), where + ": " + key + " is not a finite number");
    return value;
}

float Chance(const Json& json, const char* key, float fallback, const std::string& where)
{
    const float value = Finite(json, key, fallback, where);
    Require(value >= 0 && value <= 1, where + ": " + key + " lies outside 0..1");
    return value;
}

Cars::CarTier ReadTier(const std::string& name, const std::string& where)
{
    static const std::pair<const char*, Cars::CarTier> Tiers[] = {{"D", Cars::CarTier::D}, {"C", Cars::CarTier::C},
                                                                 {"B", Cars::CarTier::B}, {"A", Cars::CarTier::A},
                                                                 {"S", Cars::CarTier::S}, {"X", Cars::CarTier::X}};
    for (const auto& [text, tier] : Tiers)
        if (name == text) return tier;
    Fail(where + ": '" + name + "' is not a car tier");
}

RaceSectionType ReadSection(const std::string& name, const std::string& where)
{
    static const std::pair<const char*, RaceSectionType> Sections[] = {
        {"None", RaceSectionType::None},         {"Duel", RaceSectionType::Duel},   {"Tournament", RaceSectionType::Tournament},
        {"Campaign", RaceSectionType::Campaign}, {"Event", RaceSectionType::Event}, {"Online", RaceSectionType::Online}};
    for (const auto& [text, section] : Sections)
        if (name == text) return section;
    Fail(where + ": '" + name + "' is not a race section");
}

SeedType ReadSeedType(const std::string& name, const std::string& where)
{
    if (name == "FixedSeed") return SeedType::FixedSeed;
    if (name == "RegulationRaceSeed") return SeedType::RegulationRaceSeed;
    Fail(where + ": '" + name + "' is not a seed type");
}

Cars::CarDesign ReadDesign(const Json& json, const std::string& where)
{
    Cars::CarDesign design;
    design.SuspensionHeight = Finite(json, "SuspensionHeight", design.SuspensionHeight, where);
    design.WindowTransparency = json.value("WindowTransparency", design.WindowTransparency);
    for (const auto& part : json.value("Parts", Json::array())) {
        const auto layer = part.at("Layer").get<std::int32_t>();
        Require(layer >= 0 && layer <= static_cast<std::int32_t>(Cars::CarDesignLayers::roof_rack),
                where + ": layer " + std::to_string(layer) + " is not a design layer");
        Cars::CarPartDesign choice{part.value("ID", 0), part.value("ColorID", 0)};
        Require(design.Parts->emplace(static_cast<Cars::CarDesignLayers>(layer), choice).second,
                where + ": layer " + std::to_string(layer) + " is given twice");
    }
    return design;
}

void ReadUpgradeRanges(const Json& json, RaceData& race, const std::string& where)
{
    for (const auto& [category, categoryName] : Cars::UpgradeCategories) {
        const std::string name(categoryName);
        if (!json.contains(name)) continue;
        const auto pair = json.at(name).get<std::vector<std::int32_t>>();
        Require(pair.size() == 2, where + ": " + name + " is not a [min, max] pair");
        auto& range = Cars::ByCategory(race.OpponentUpgrades, category);
        range.Min = pair[0];
        range.Max = pair[1];
        Require(pair[0] >= 0 && pair[0] <= pair[1], where + ": " + name + " range is not 0 <= min <= max");
        // Every car the computer may drive must have that many steps in the category.
        for (const auto& design : race.OpponentDesigns) {
            const auto& table = design.Car->CarUpgradesData;
            const auto steps = table ? static_cast<std::int32_t>(table->GetCategory(category).Upgrades.size()) : 0;
            Require(pair[1] <= steps, where + ": " + name + " level " + std::to_string(pair[1]) + " is beyond car "
                                          + design.Car->Name + "'s " + std::to_string(steps) + " steps");
        }
    }
}

std::shared_ptr<RaceData> ReadRace(const Json& json, const RaceContent::Databases& databases)
{
    auto race = std::make_shared<RaceData>();
    race->ID = json.at("ID").get<std::int32_t>();
    race->Name = json.at("Name").get<std::string>();
    const std::string where = "race " + race->Name;
    Require(race->ID > 0, where + " has id " + std::to_string(race->ID) + "; ids are positive");
    race->Title = json.value("Title", std::string());
    race->Fuel = json.value("Fuel", 0);
    race->OnlineTickets = json.value("OnlineTickets", 0);
    Require(race->Fuel >= 0 && race->OnlineTickets >= 0, where + ": costs can't be negative");

    for (std::int32_t id : json.value("Maps", std::vector<std::int32_t>{})) {
        auto map = databases.Worlds->FindMap(id);
        Require(map != nullptr, where + " refers to map " + std::to_string(id) + ", which doesn't exist");
        Require(std::dynamic_pointer_cast<Korrin::Worlds::AdditiveSceneMapHandlerData>(map->HandlerData) != nullptr,
                where + ": map " + map->Name + " has no scene to load");
        race->Maps.push_back(map);
    }
    Require(!race->Maps.empty(), where + " has no map");

    for (const auto& entry : json.value("OpponentDesigns", Json::array())) {
        Cars::OpponentCarDesign design;
        const auto carId = entry.at("Car").get<std::int32_t>();
        design.Car = databases.Cars->GetCar(carId);
        Require(design.Car != nullptr, where + " refers to car " + std::to_string(carId) + ", which doesn't exist");
        if (entry.contains("CarDesign")) design.CarDesign = ReadDesign(entry.at("CarDesign"), where);
        race->OpponentDesigns.push_back(std::move(design));
    }
    Require(!race->OpponentDesigns.empty(), where + " has no opponent design");
    ReadUpgradeRanges(json.value("OpponentUpgrades", Json::object()), *race, where);

    const Json ai = json.value("OpponentAI", Json::object());
    race->OpponentAI.PerfectShiftChance = Chance(ai, "PerfectShiftChance", race->OpponentAI.PerfectShiftChance, where);
    race->OpponentAI.GoodShiftChance = Chance(ai, "GoodShiftChance", race->OpponentAI.GoodShiftChance, where);
    race->OpponentAI.UseNitroChance = Chance(ai, "UseNitroChance", race->OpponentAI.UseNitroChance, where);
    race->OpponentAI.NitroAfterGear = ai.value("NitroAfterGear", race->OpponentAI.NitroAfterGear);
    race->OpponentAI.NitroMinSpeedKPH = Finite(ai, "NitroMinSpeedKPH", race->OpponentAI.NitroMinSpeedKPH, where);
    Require(race->OpponentAI.NitroAfterGear >= 0 && race->OpponentAI.NitroMinSpeedKPH >= 0,
            where + ": the nitro gear and speed can't be negative");

    for (const auto& entry : json.value("Rewards", Json::array())) {
        Korrin::RPG::Items::ItemFactoryData reward;
        const auto itemId = entry.at("Item").get<std::int32_t>();
        reward.ItemEntity = databases.Items->GetItemByEntityID(itemId);
        Require(reward.ItemEntity != nullptr, where + " rewards item " + std::to_string(itemId) + ", which doesn't exist");
        if (entry.contains("Rarity")) {
            const auto rarityId = entry.at("Rarity").get<std::int32_t>();
            reward.Rarity = databases.Items->GetRarityByEntityID(rarityId);
            Require(reward.Rarity != nullptr, where + " rewards rarity " + std::to_string(rarityId) + ", which doesn't exist");
        }
        reward.Level = entry.value("Level", 0);
        reward.Amount = Finite(entry, "Amount", 0, where);
        Require(reward.Level >= 0 && reward.Amount > 0, where + ": a reward needs a positive amount");
        race->Rewards.push_back(std::move(reward));
    }

    race->Seed = ReadSeedType(json.value("Seed", std::string("FixedSeed")), where);
    race->SeedOffset = json.value("SeedOffset", 0);
    race->RequiredCarTier = ReadTier(json.value("RequiredCarTier", std::string("D")), where);
    if (json.contains("RequiredCar") && !json.at("RequiredCar").is_null()) {
        const auto carId = json.at("RequiredCar").get<std::int32_t>();
        race->RequiredCar = databases.Cars->GetCar(carId);
        Require(race->RequiredCar != nullptr, where + " requires car " + std::to_string(carId) + ", which doesn't exist");
    }
    race->LeaderboardID = json.value("LeaderboardID", std::string());
    return race;
}

std::shared_ptr<RaceCollectionData> ReadCollection(const Json& json, const RaceContent& content, const RaceContent::Databases& databases)
{
    auto collection = std::make_shared<RaceCollectionData>();
    collection->ID = json.at("ID").get<std::int32_t>();
    collection->Name = json.at("Name").get<std::string>();
    const std::string where = "collection " + collection->Name;
    Require(collection->ID > 0, where + " has id " + std::to_string(collection->ID) + "; ids are positive");
    collection->Section = ReadSection(json.value("Section", std::string("None")), where);
    collection->Title = json.value("Title", std::string());
    collection->TypeIcon = json.value("TypeIcon", std::string());
    collection->Background = json.value("Background", std::string());
    if (json.contains("Color")) {
        const auto c = json.at("Color").get<std::vector<float>>();
        Require(c.size() == 4 && std::all_of(c.begin(), c.end(), [](float v) { return v >= 0 && v <= 1; }),
                where + ": Color is not four channels in 0..1");
        collection->Color = Engine::Color(c[0], c[1], c[2], c[3]);
    }
    if (json.contains("CounterRPGAttribute") && !json.at("CounterRPGAttribute").is_null()) {
        const auto id = json.at("CounterRPGAttribute").get<std::int32_t>();
        collection->CounterRPGAttribute = databases.RPG->GetAttributeByEntityID(id);
        Require(collection->CounterRPGAttribute != nullptr, where + " counts in attribute " + std::to_string(id) + ", which doesn't exist");
    }
    collection->AutoincrementCounterAfterWin = json.value("AutoincrementCounterAfterWin", true);
    for (std::int32_t id : json.value("Races", std::vector<std::int32_t>{})) {
        auto race = content.FindRace(id);
        Require(race != nullptr, where + " lists race " + std::to_string(id) + ", which doesn't exist");
        collection->Races.push_back(race);
    }
    Require(!collection->Races.empty(), where + " has no races");
    return collection;
}

std::shared_ptr<RaceCollectionData> Collection(const RaceContent& content, const Json& id, const std::string& where)
{
    auto found = content.FindCollection(id.get<std::int32_t>());
    Require(found != nullptr, where + " refers to collection " + id.dump() + ", which doesn't exist");
    return found;
}

void ReadTierTable(const Json& json, const RaceContent& content, CarTierRaceCollectionDataDictionary& table, const std::string& where)
{
    for (const auto& [tier, id] : json.items()) table[ReadTier(tier, where)] = Collection(content, id, where);
}

void ReadProviders(const Json& json, RaceContent& content)
{
    if (json.contains("Campaign")) content.Campaign = Collection(content, json.at("Campaign"), "the campaign");
    ReadTierTable(json.value("Duel", Json::object()), content, content.Duels, "the duels");
    ReadTierTable(json.value("Online", Json::object()), content, content.Online, "the online races");
    ReadTierTable(json.value("Tournament", Json::object()), content, content.Tournaments, "the tournaments");
    const Json carTournaments = json.value("CarTournament", Json::object());
    for (const auto& [tier, entry] : carTournaments.items()) {
        CarTournamentsData data;
        if (entry.contains("LinkedTournament") && !entry.at("LinkedTournament").is_null())
            data.LinkedTournament = Collection(content, entry.at("LinkedTournament"), "the car tournaments");
        for (const auto& id : entry.value("Races", Json::array())) data.Races.push_back(Collection(content, id, "the car tournaments"));
        content.CarTournaments[ReadTier(tier, "the car tournaments")] = std::move(data);
    }
}

} // namespace

std::shared_ptr<RaceData> RaceContent::FindRace(std::int32_t id) const
{
    for (const auto& race : Races)
        if (race->ID == id) return race;
    return nullptr;
}

std::shared_ptr<RaceCollectionData> RaceContent::FindCollection(std::int32_t id) const
{
    for (const auto& collection : Collections)
        if (collection->ID == id) return collection;
    return nullptr;
}

std::shared_ptr<RaceContent> RaceContent::Load(const Json& json, const Databases& databases)
{
    Require(databases.Cars && databases.Worlds && databases.Items && databases.RPG,
            "the car, world, item and RPG databases are needed to read the races");
    auto content = std::make_shared<RaceContent>();
    try {
        std::set<std::int32_t> ids;
        for (const auto& entry : json.value("Races", Json::array())) {
            auto race = ReadRace(entry, databases);
            Require(ids.insert(race->ID).second, "race id " + std::to_string(race->ID) + " is used twice");
            content->Races.push_back(std::move(race));
        }
        ids.clear();
        for (const auto& entry : json.value("Collections", Json::array())) {
            auto collection = ReadCollection(entry, *content, databases);
            Require(ids.insert(collection->ID).second, "collection id " + std::to_string(collection->ID) + " is used twice");
            content->Collections.push_back(std::move(collection));
        }
        ReadProviders(json.value("Providers", Json::object()), *content);
    } catch (const nlohmann::json::exception& error) {
        Fail(std::string("malformed entry: ") + error.what());
    }
    return content;
}

std::shared_ptr<RaceContent> RaceContent::LoadFromContent(const Databases& databases)
{
    return Load(Korrin::Core::ContentFiles::ReadJson(ContentFile), databases);
}

} // namespace DragRacing::Races
