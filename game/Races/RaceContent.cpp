/*
 * Builds the race content from JSON in order of dependency: races first, then the collections that
 * list them by ID, then the provider tables and onboarding entries that point at those. IDs are
 * resolved to shared objects while loading, so a reference to something that doesn't exist fails
 * the load and not a later race. ContentReader does the typed reads and raises the errors, while
 * the databases, which must already be filled, supply cars, maps, items and attributes.
 */
#include "game/Races/RaceContent.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "framework/Core/ContentReader.h"
#include "framework/Worlds/AdditiveSceneMapHandlerData.h"

namespace DragRacing::Races {

namespace {

using Json = nlohmann::json;
using Korrin::Core::ContentReader;

// Used both for the value of RequiredCarTier and for the keys of the tier tables.
constexpr std::array<ContentReader::Name<Cars::CarTier>, 6> TierNames{{
    {"D", Cars::CarTier::D}, {"C", Cars::CarTier::C}, {"B", Cars::CarTier::B},
    {"A", Cars::CarTier::A}, {"S", Cars::CarTier::S}, {"X", Cars::CarTier::X},
}};

constexpr std::array<ContentReader::Name<RaceSectionType>, 6> SectionNames{{
    {"None", RaceSectionType::None}, {"Duel", RaceSectionType::Duel}, {"Tournament", RaceSectionType::Tournament},
    {"Campaign", RaceSectionType::Campaign}, {"Event", RaceSectionType::Event}, {"Online", RaceSectionType::Online},
}};

constexpr std::array<ContentReader::Name<SeedType>, 2> SeedNames{{
    {"FixedSeed", SeedType::FixedSeed},
    {"RegulationRaceSeed", SeedType::RegulationRaceSeed},
}};

// A member that is absent or null.
bool Absent(const Json& json, const char* key) { return !json.contains(key) || json.at(key).is_null(); }

// Members left out keep the values of a new CarDesign. A part that gives just its layer gets ID 0
// and ColorID 0.
Cars::CarDesign ReadDesign(const ContentReader& r, const Json& json)
{
    Cars::CarDesign design;
    design.SuspensionHeight = r.Finite(json, "SuspensionHeight", design.SuspensionHeight);
    design.WindowTransparency = r.Optional(json, "WindowTransparency", design.WindowTransparency);
    for (const auto& part : r.Optional(json, "Parts", Json::array())) {
        const auto layer = r.Required<std::int32_t>(part, "Layer");
        // The range is tested on the integer, before the cast to the enum. roof_rack serves as the
        // highest layer, so a layer added after it would be refused until this limit moves.
        r.Require(layer >= 0 && layer <= static_cast<std::int32_t>(Cars::CarDesignLayers::roof_rack),
                  "layer " + std::to_string(layer) + " is not a design layer");
        const Cars::CarPartDesign choice{r.Optional(part, "ID", 0), r.Optional(part, "ColorID", 0)};
        // emplace leaves an existing key alone and reports false, so a repeated layer is an error
        // and neither entry silently wins.
        r.Require(design.Parts->emplace(static_cast<Cars::CarDesignLayers>(layer), choice).second,
                  "layer " + std::to_string(layer) + " is given twice");
    }
    return design;
}

// Categories missing from the JSON keep the range the race already has. Those present must pass
// both the order test and the step test for each possible opponent car.
void ReadUpgradeRanges(const ContentReader& r, const Json& json, RaceData& race)
{
    for (const auto& [category, categoryName] : Cars::UpgradeCategories) {
        const std::string name(categoryName);
        if (!json.contains(name)) continue;
        // For example, [1, 3] gives Min 1 and Max 3, while [3, 1] and [1] are refused.
        const auto pair = r.Required<std::vector<std::int32_t>>(json, name);
        r.Require(pair.size() == 2, name + " is not a [min, max] pair");
        auto& range = Cars::ByCategory(race.OpponentUpgrades, category);
        range.Min = pair[0];
        range.Max = pair[1];
        r.Require(pair[0] >= 0 && pair[0] <= pair[1], name + " range is not 0 <= min <= max");
        // Every car the computer may drive must have that many steps in the category.
        for (const auto& design : race.OpponentDesigns) {
            const auto& table = design.Car->CarUpgradesData;
            // A car without an upgrade table counts as having 0 steps, so just [0, 0] passes for
            // it. A maximum equal to the step count is allowed: with 5 steps [2, 5] passes and [2,
            // 6] fails.
            const auto steps = table ? static_cast<std::int32_t>(table->GetCategory(category).Upgrades.size()) : 0;
            r.Require(pair[1] <= steps, name + " level " + std::to_string(pair[1]) + " is beyond car " + design.Car->Name + "'s " +
                                            std::to_string(steps) + " steps");
        }
    }
}

// Maps are kept in the order of the file, and a map listed twice is stored twice.
void ReadMaps(const ContentReader& r, const Json& json, const RaceContent::Databases& databases, RaceData& race)
{
    for (std::int32_t id : r.Optional(json, "Maps", std::vector<std::int32_t>{})) {
        auto map = databases.Worlds->FindMap(id);
        r.Require(map != nullptr, "refers to map " + std::to_string(id) + ", which doesn't exist");
        // Tested here so that a map without a scene is reported at load and not when the race
        // starts. The cast also gives null for a null HandlerData, so one test covers both cases.
        r.Require(std::dynamic_pointer_cast<Korrin::Worlds::AdditiveSceneMapHandlerData>(map->HandlerData) != nullptr,
                  "map " + map->Name + " has no scene to load");
        race.Maps.push_back(map);
    }
    r.Require(!race.Maps.empty(), "has no map");
}

void ReadOpponent(const ContentReader& r, const Json& json, const RaceContent::Databases& databases, RaceData& race)
{
    for (const auto& entry : r.Optional(json, "OpponentDesigns", Json::array())) {
        Cars::OpponentCarDesign design;
        const auto carId = r.Required<std::int32_t>(entry, "Car");
        design.Car = databases.Cars->GetCar(carId);
        r.Require(design.Car != nullptr, "refers to car " + std::to_string(carId) + ", which doesn't exist");
        if (entry.contains("CarDesign")) design.CarDesign = ReadDesign(r, r.Required<Json>(entry, "CarDesign"));
        race.OpponentDesigns.push_back(std::move(design));
    }
    r.Require(!race.OpponentDesigns.empty(), "has no opponent design");
    // Has to follow the loop above: the ranges are checked against the cars in OpponentDesigns,
    // and with that list still empty the step test would pass anything.
    ReadUpgradeRanges(r, r.Optional(json, "OpponentUpgrades", Json::object()), race);

    const Json ai = r.Optional(json, "OpponentAI", Json::object());
    // A reference into the race, so the fallback in each read below is the value already there,
    // and a partial OpponentAI object changes just the settings it names.
    auto& driver = race.OpponentAI;
    // Chances are fractions: 0.85 is accepted, 85 is out of range.
    driver.PerfectShiftChance = r.InRange(ai, "PerfectShiftChance", driver.PerfectShiftChance, 0, 1);
    driver.GoodShiftChance = r.InRange(ai, "GoodShiftChance", driver.GoodShiftChance, 0, 1);
    driver.UseNitroChance = r.InRange(ai, "UseNitroChance", driver.UseNitroChance, 0, 1);
    driver.NitroAfterGear = r.Optional(ai, "NitroAfterGear", driver.NitroAfterGear);
    driver.NitroMinSpeedKPH = r.Finite(ai, "NitroMinSpeedKPH", driver.NitroMinSpeedKPH);
    r.Require(driver.NitroAfterGear >= 0 && driver.NitroMinSpeedKPH >= 0, "the nitro gear and speed can't be negative");
}

// A race may have no rewards at all, but each one listed must name an existing item. Rarity can be
// left out; once given, it must exist too.
void ReadRewards(const ContentReader& r, const Json& json, const RaceContent::Databases& databases, RaceData& race)
{
    for (const auto& entry : r.Optional(json, "Rewards", Json::array())) {
        Korrin::RPG::Items::ItemFactoryData reward;
        const auto itemId = r.Required<std::int32_t>(entry, "Item");
        reward.ItemEntity = databases.Items->GetItemByEntityID(itemId);
        r.Require(reward.ItemEntity != nullptr, "rewards item " + std::to_string(itemId) + ", which doesn't exist");
        if (entry.contains("Rarity")) {
            const auto rarityId = r.Required<std::int32_t>(entry, "Rarity");
            reward.Rarity = databases.Items->GetRarityByEntityID(rarityId);
            r.Require(reward.Rarity != nullptr, "rewards rarity " + std::to_string(rarityId) + ", which doesn't exist");
        }
        reward.Level = r.Optional(entry, "Level", 0);
        // The fallback of 0 is meant to fail the next check, so a reward that leaves out its
        // Amount is an error. Level may stay 0.
        reward.Amount = r.Finite(entry, "Amount", 0);
        r.Require(reward.Level >= 0 && reward.Amount > 0, "a reward needs a positive amount");
        race.Rewards.push_back(std::move(reward));
    }
}

// Reads one race completely or fails; index is its position in the list, needed to point at the
// entry while its ID is unknown.
std::shared_ptr<RaceData> ReadRace(const ContentReader& races, std::size_t index, const Json& json,
                                   const RaceContent::Databases& databases)
{
    auto race = std::make_shared<RaceData>();
    const ContentReader at = races.Position(index);
    race->ID = at.Required<std::int32_t>(json, "ID");
    at.Require(race->ID > 0, "has id " + std::to_string(race->ID) + "; ids are positive");
    // From here on errors name the race by its ID. That had to wait until the ID was read and
    // found positive, so the two checks above go by position.
    const ContentReader r = races.Record(race->ID);
    race->Name = r.Required<std::string>(json, "Name");
    race->Title = r.Optional(json, "Title", std::string());
    race->Fuel = r.Optional(json, "Fuel", 0);
    race->OnlineTickets = r.Optional(json, "OnlineTickets", 0);
    r.Require(race->Fuel >= 0 && race->OnlineTickets >= 0, "costs can't be negative");
    ReadMaps(r, json, databases, *race);
    ReadOpponent(r, json, databases, *race);
    ReadRewards(r, json, databases, *race);
    race->Seed = r.Enum(json, "Seed", SeedNames, SeedType::FixedSeed);
    race->SeedOffset = r.Optional(json, "SeedOffset", 0);
    race->RequiredCarTier = r.Enum(json, "RequiredCarTier", TierNames, Cars::CarTier::D);
    // Absent and null are treated alike and leave the race without a required car. An ID that is
    // given must exist.
    if (!Absent(json, "RequiredCar")) {
        const auto carId = r.Required<std::int32_t>(json, "RequiredCar");
        race->RequiredCar = databases.Cars->GetCar(carId);
        r.Require(race->RequiredCar != nullptr, "requires car " + std::to_string(carId) + ", which doesn't exist");
    }
    race->LeaderboardID = r.Optional(json, "LeaderboardID", std::string());
    return race;
}

// Needs content.Races to be complete, because the races are looked up there by ID. Two collections
// listing the same ID share one RaceData object.
std::shared_ptr<RaceCollectionData> ReadCollection(const ContentReader& collections, std::size_t index, const Json& json,
                                                   const RaceContent& content, const RaceContent::Databases& databases)
{
    auto collection = std::make_shared<RaceCollectionData>();
    const ContentReader at = collections.Position(index);
    collection->ID = at.Required<std::int32_t>(json, "ID");
    at.Require(collection->ID > 0, "has id " + std::to_string(collection->ID) + "; ids are positive");
    const ContentReader r = collections.Record(collection->ID);
    collection->Name = r.Required<std::string>(json, "Name");
    collection->Section = r.Enum(json, "Section", SectionNames, RaceSectionType::None);
    collection->Title = r.Optional(json, "Title", std::string());
    collection->TypeIcon = r.Optional(json, "TypeIcon", std::string());
    collection->Background = r.Optional(json, "Background", std::string());
    if (json.contains("Color")) {
        const auto c = r.Required<std::vector<float>>(json, "Color");
        // The size test comes first, so the four indexes below are valid. [1, 0.5, 0, 1] passes,
        // while channels on a 0 to 255 scale such as [255, 128, 0, 255] are refused.
        r.Require(c.size() == 4 && std::all_of(c.begin(), c.end(), [](float v) { return v >= 0 && v <= 1; }),
                  "Color is not four channels in 0..1");
        collection->Color = Engine::Color(c[0], c[1], c[2], c[3]);
    }
    // A collection may go without a counter, but naming an attribute that doesn't exist is an
    // error.
    if (!Absent(json, "CounterRPGAttribute")) {
        const auto id = r.Required<std::int32_t>(json, "CounterRPGAttribute");
        collection->CounterRPGAttribute = databases.RPG->GetAttributeByEntityID(id);
        r.Require(collection->CounterRPGAttribute != nullptr, "counts in attribute " + std::to_string(id) + ", which doesn't exist");
    }
    collection->AutoincrementCounterAfterWin = r.Optional(json, "AutoincrementCounterAfterWin", true);
    // The order of the list matters and is kept: the counter attribute holds an index into it, so
    // moving entries changes which race comes next for an existing player.
    for (std::int32_t id : r.Optional(json, "Races", std::vector<std::int32_t>{})) {
        auto race = content.FindRace(id);
        r.Require(race != nullptr, "lists race " + std::to_string(id) + ", which doesn't exist");
        collection->Races.push_back(race);
    }
    // Refusing an empty list means a loaded collection has at least a first race.
    r.Require(!collection->Races.empty(), "has no races");
    return collection;
}

// Resolves a collection ID given as raw JSON. The conversion runs inside Guard, so a value of the
// wrong type, such as a text, ends as a content error at r's place in the file.
std::shared_ptr<RaceCollectionData> Collection(const ContentReader& r, const RaceContent& content, const Json& id)
{
    auto found = content.FindCollection(r.Guard([&] { return id.get<std::int32_t>(); }));
    r.Require(found != nullptr, "refers to collection " + id.dump() + ", which doesn't exist");
    return found;
}

// Keys are tier names and values are collection IDs: a member "D" with value 12 stores collection
// 12 under CarTier::D. Tiers not named get no entry.
void ReadTierTable(const ContentReader& r, const Json& json, const RaceContent& content, CarTierRaceCollectionDataDictionary& table)
{
    for (const auto& [tier, id] : json.items()) table[r.EnumOf(tier, "tier", TierNames)] = Collection(r, content, id);
}

// Must run after the collections are stored, since Collection searches them. Campaign and
// Regulation are one collection each, while the others are kept per tier. Providers missing from
// the JSON leave their members as they were.
void ReadProviders(const ContentReader& file, const Json& json, RaceContent& content)
{
    // The test is for the key alone, so an explicit null goes on to Collection and fails there
    // because it is not a number.
    if (json.contains("Campaign")) content.Campaign = Collection(file.List("Providers.Campaign"), content, json.at("Campaign"));
    if (json.contains("Regulation")) content.Regulation = Collection(file.List("Providers.Regulation"), content, json.at("Regulation"));
    ReadTierTable(file.List("Providers.Duel"), file.Optional(json, "Duel", Json::object()), content, content.Duels);
    ReadTierTable(file.List("Providers.Online"), file.Optional(json, "Online", Json::object()), content, content.Online);
    ReadTierTable(file.List("Providers.Tournament"), file.Optional(json, "Tournament", Json::object()), content, content.Tournaments);
    const ContentReader r = file.List("Providers.CarTournament");
    // Held in a named variable because items() keeps a reference to the JSON it is called on.
    // Called on the returned temporary, it would leave the loop below reading a destroyed object.
    const Json carTournaments = r.Optional(json, "CarTournament", Json::object());
    for (const auto& [tier, entry] : carTournaments.items()) {
        CarTournamentsData data;
        // With no linked tournament the pointer stays null, so this tier's car tournaments have
        // nothing to wait for.
        if (!Absent(entry, "LinkedTournament")) data.LinkedTournament = Collection(r, content, entry.at("LinkedTournament"));
        for (const auto& id : r.Optional(entry, "Races", Json::array())) data.Races.push_back(Collection(r, content, id));
        content.CarTournaments[r.EnumOf(tier, "tier", TierNames)] = std::move(data);
    }
}

// The onboarding's two races: the scripted first race and the first tournament race.
void ReadOnboarding(const ContentReader& file, const Json& json, RaceContent& content)
{
    const ContentReader r = file.List("Onboarding");
    // Absent or null gives a null race, for which the onboarding's session test answers false. An
    // ID that is given but matches no race is an error.
    auto race = [&](const char* key) -> std::shared_ptr<RaceData> {
        if (Absent(json, key)) return nullptr;
        const auto id = r.Guard([&] { return json.at(key).get<std::int32_t>(); });
        auto found = content.FindRace(id);
        r.Require(found != nullptr, std::string(key) + " is race " + std::to_string(id) + ", which doesn't exist");
        return found;
    };
    content.FirstRace = race("FirstRace");
    content.FirstTournamentRace = race("FirstTournamentRace");
}

} // namespace

// Searches in file order and returns null for an unknown ID, leaving it to the caller to decide
// whether that is an error. The load refuses repeated IDs, so the first match is the sole one.
std::shared_ptr<RaceData> RaceContent::FindRace(std::int32_t id) const
{
    for (const auto& race : Races)
        if (race->ID == id) return race;
    return nullptr;
}

// Works like FindRace. During the load it finds just the collections stored so far.
std::shared_ptr<RaceCollectionData> RaceContent::FindCollection(std::int32_t id) const
{
    for (const auto& collection : Collections)
        if (collection->ID == id) return collection;
    return nullptr;
}

std::shared_ptr<RaceContent> RaceContent::Load(const Json& json, const Databases& databases)
{
    const ContentReader file(ContentFile);
    // Comes before any record is read, because the readers use these pointers without testing them
    // again.
    file.Require(databases.Cars && databases.Worlds && databases.Items && databases.RPG,
                 "the car, world, item and RPG databases are needed to read the races");
    auto content = std::make_shared<RaceContent>();
    // Anything malformed the checks don't name still ends as a content error of this file.
    file.Guard([&] {
        const ContentReader races = file.List("Races");
        std::set<std::int32_t> ids;
        for (const auto& entry : file.Optional(json, "Races", Json::array())) {
            // The count of races stored so far is also this entry's position, since a bad entry
            // ends the load and is never skipped.
            auto race = ReadRace(races, content->Races.size(), entry, databases);
            // insert reports false for an ID already in the set. A repeated ID has to be refused
            // because FindRace would return the first race and hide the second.
            races.Require(ids.insert(race->ID).second, "race id " + std::to_string(race->ID) + " is used twice");
            content->Races.push_back(std::move(race));
        }
        const ContentReader collections = file.List("Collections");
        // Collections are numbered apart from races, so race 5 and collection 5 can both exist.
        ids.clear();
        for (const auto& entry : file.Optional(json, "Collections", Json::array())) {
            auto collection = ReadCollection(collections, content->Collections.size(), entry, *content, databases);
            collections.Require(ids.insert(collection->ID).second, "collection id " + std::to_string(collection->ID) + " is used twice");
            content->Collections.push_back(std::move(collection));
        }
        ReadProviders(file, file.Optional(json, "Providers", Json::object()), *content);
        ReadOnboarding(file, file.Optional(json, "Onboarding", Json::object()), *content);
    });
    return content;
}

// Reading and parsing happen in ReadJson, before Load checks the databases. Load itself takes
// parsed JSON, so it can also be given content that doesn't come from the file.
std::shared_ptr<RaceContent> RaceContent::LoadFromContent(const Databases& databases)
{
    return Load(Korrin::Core::ContentFiles::ReadJson(ContentFile), databases);
}

} // namespace DragRacing::Races
