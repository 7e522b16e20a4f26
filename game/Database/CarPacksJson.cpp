/*
 * Joins shop data to an already loaded car database. Apply walks three lists of the JSON in turn:
 * car packs, part packs and upgrade step prices. Reader does the parsing and resolves numeric IDs
 * to the tag and item objects of the two databases, while CarOf looks up the cars and refuses
 * repeats. The order matters, because part packs compare their tags with those of the car packs
 * read before them. Results go into the CarEntity objects and into the returned collection, which
 * shares the same pack objects. Sets and a map local to one call track the cars, tags and parts
 * already used.
 */
#include "game/Database/CarPacksJson.h"

#include <array>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "framework/Core/ContentReader.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarDesignLayers.h"
#include "game/Cars/CarEntity.h"

namespace DragRacing {

namespace {

using Json = nlohmann::json;
using Korrin::Core::ContentReader;
using Korrin::RPG::Items::PaymentData;
using Korrin::RPG::Items::PaymentPriceType;
using Korrin::RPG::Items::PriceData;

// The count is part of the type, so a new section needs both a row here and a larger number; an
// extra row alone doesn't compile.
constexpr std::array<ContentReader::Name<ShopSections>, 18> SectionNames{{
    {"None", ShopSections::None}, {"TierS", ShopSections::TierS}, {"TierA", ShopSections::TierA},
    {"TierB", ShopSections::TierB}, {"TierC", ShopSections::TierC}, {"TierD", ShopSections::TierD},
    {"Extras", ShopSections::Extras}, {"Paint", ShopSections::Paint}, {"Wheels", ShopSections::Wheels},
    {"Decals", ShopSections::Decals}, {"Neons", ShopSections::Neons}, {"Cockpits", ShopSections::Cockpits},
    {"Avatar", ShopSections::Avatar}, {"Cars", ShopSections::Cars}, {"Currencies", ShopSections::Currencies},
    {"Featured", ShopSections::Featured}, {"Roofracks", ShopSections::Roofracks}, {"TierX", ShopSections::TierX},
}};

constexpr std::array<ContentReader::Name<Cars::CarPackGetInfoType>, 5> InfoTypeNames{{
    {"None", Cars::CarPackGetInfoType::None}, {"Shop", Cars::CarPackGetInfoType::Shop},
    {"TrophyRoad", Cars::CarPackGetInfoType::TrophyRoad}, {"DailyLogin", Cars::CarPackGetInfoType::DailyLogin},
    {"IAP", Cars::CarPackGetInfoType::IAP},
}};

constexpr std::array<ContentReader::Name<PaymentPriceType>, 4> PaymentTypeNames{{
    {"Selectable", PaymentPriceType::Selectable}, {"All", PaymentPriceType::All},
    {"Free", PaymentPriceType::Free}, {"Unsellable", PaymentPriceType::Unsellable},
}};

// Position is the value: Design casts the index found here straight to CarDesignLayers, so
// "shadow" becomes 0, "body" 1 and "roof_rack" 23. The order must follow the enum's numbering, and
// a name inserted in the middle shifts each layer after it.
constexpr std::array<const char*, 24> LayerNames{
    "shadow", "body", "chassis", "windows", "interior", "cage", "side_mirrors", "front_bumper",
    "rear_bumper", "front_arch", "rear_arch", "side_skirt", "front_lip", "rear_lip", "rear_wing", "extras",
    "decals", "front_rims", "front_tires", "colors", "rear_rims", "rear_tires", "neon", "roof_rack",
};

// Reads one file's packs and step prices against the item and RPG databases.
class Reader {
public:
    // Keeps a reference, so the Databases object must outlive the reader. Both pointers in it must
    // be set, since the methods below dereference them without a test of their own.
    explicit Reader(const CarPacksJson::Databases& databases) : _databases(databases) {}

    // Searches the list in order, skipping null slots, and returns the first match. An unknown ID
    // ends in Fail, which must not return, since no value follows it.
    std::shared_ptr<Korrin::RPG::RPGTagEntity> Tag(const ContentReader& r, std::int32_t id) const
    {
        for (const auto& tag : _databases.RPG->Tags)
            if (tag && tag->ID() == id) return tag;
        r.Fail("tag " + std::to_string(id) + " doesn't exist");
    }

    // Resolves the item by ID, then reads the amount. A returned price has an item and an amount
    // of at least 1, so callers only have to check that their list of prices isn't empty.
    PriceData Price(const ContentReader& r, const Json& json) const
    {
        PriceData price;
        const auto item = r.Required<std::int32_t>(json, "Item");
        for (const auto& entity : _databases.Items->Items)
            if (entity && entity->ID() == item) price.ItemEntity = entity;
        r.Require(price.ItemEntity != nullptr, "price item " + std::to_string(item) + " doesn't exist");
        price.Amount = r.Required<std::int32_t>(json, "Amount");
        r.Require(price.Amount > 0, "a price amount must be positive");
        return price;
    }

    std::vector<PriceData> Prices(const ContentReader& r, const Json& json) const
    {
        std::vector<PriceData> prices;
        for (const auto& price : json) prices.push_back(Price(r, price));
        return prices;
    }

    // Selectable is the fallback type and the fallback list is empty, so an entry with neither key
    // counts as sold without a price and is refused. A pack without prices has to name Free or
    // Unsellable itself.
    PaymentData Payment(const ContentReader& r, const Json& json) const
    {
        PaymentData payment;
        payment.PaymentType = r.Enum(json, "PaymentType", PaymentTypeNames, PaymentPriceType::Selectable);
        payment.Prices = Prices(r, r.Optional(json, "Prices", Json::array()));
        // No price would read as "free" to a buyer.
        const bool sold = payment.PaymentType == PaymentPriceType::Selectable || payment.PaymentType == PaymentPriceType::All;
        r.Require(!sold || !payment.Prices.empty(), "a pack sold for a price lists no price");
        return payment;
    }

    // Starts from a new CarDesign, whose own values serve as the fallbacks for missing keys, then
    // turns each part's layer name into an enum value through LayerNames.
    static std::shared_ptr<Cars::CarDesign> Design(const ContentReader& r, const Json& json)
    {
        auto design = std::make_shared<Cars::CarDesign>();
        design->SuspensionHeight = r.InRange(json, "SuspensionHeight", design->SuspensionHeight, 0, 1);
        design->WindowTransparency = r.Optional(json, "WindowTransparency", design->WindowTransparency);
        r.Require(design->WindowTransparency >= 0 && design->WindowTransparency <= 2, "WindowTransparency is not 0, 1 or 2");
        for (const auto& part : r.Optional(json, "Parts", Json::array())) {
            const auto layer = r.Required<std::string>(part, "Layer");
            // A name that matches nothing leaves index at LayerNames.size(), which is 24, and the
            // check after the loop takes that as the failure.
            std::size_t index = 0;
            while (index < LayerNames.size() && layer != LayerNames[index]) ++index;
            r.Require(index < LayerNames.size(), "layer '" + layer + "' is not a design layer");
            const Cars::CarPartDesign chosen{r.Required<std::int32_t>(part, "ID"), r.Required<std::int32_t>(part, "ColorID")};
            r.Require(chosen.ID >= 0 && chosen.ColorID >= 0, "a design part's ID and ColorID are indices");
            // emplace keeps the first choice and reports false for a repeated layer, so the second
            // choice is an error instead of being dropped silently.
            r.Require(design->Parts->emplace(static_cast<Cars::CarDesignLayers>(index), chosen).second,
                      "layer '" + layer + "' is chosen twice");
        }
        return design;
    }

    // Fills the fields that car packs and part packs share; car is null for a part pack. Title and
    // CarTier are left alone, so a car's pack keeps what ReadPack took from the car file. ID and
    // CarDesign change only when their keys are present, while the other single fields fall back
    // to a default that overwrites the old value.
    void Pack(const ContentReader& r, const Json& json, const std::shared_ptr<CarEntity>& car, Cars::CarPackData& pack) const
    {
        if (json.contains("ID")) pack.ID = Tag(r, r.Required<std::int32_t>(json, "ID"));
        // The list holds bare numbers, not keyed values, so Guard wraps the conversion; a string
        // in the list then ends as a content error.
        for (const auto& tag : r.Optional(json, "RequiredTags", Json::array()))
            pack.RequiredTags.push_back(Tag(r, r.Guard([&] { return tag.get<std::int32_t>(); })));
        pack.ShopSection = r.Enum(json, "ShopSection", SectionNames, ShopSections::None);
        pack.GetInfoType = r.Enum(json, "GetInfoType", InfoTypeNames, Cars::CarPackGetInfoType::None);
        pack.Logo = r.Optional(json, "Logo", std::string());
        pack.BackgroundSprite = r.Optional(json, "BackgroundSprite", std::string());
        pack.GlowMaterial = r.Optional(json, "GlowMaterial", std::string());
        pack.ContentAsSprite = r.Optional(json, "ContentAsSprite", std::string());
        pack.PaymentData = Payment(r, r.Optional(json, "PaymentData", Json::object()));
        pack.PowerIndex = r.Optional(json, "PowerIndex", 0);
        pack.CarEntity = car;
        if (json.contains("CarDesign")) pack.CarDesign = Design(r, r.Required<Json>(json, "CarDesign"));
        pack.ContentLayout = r.Optional(json, "ContentLayout", std::string());
        pack.ShowParams = r.Optional(json, "ShowParams", false);
    }

    // Pairs prices with the steps already in the table by position: the first list of prices goes
    // to step 1, the second to step 2. The car's steps must therefore be loaded first, and
    // reordering them in the car file means reordering the prices too. Only Prices is set; the
    // rest of each step stays as it was.
    void StepPrices(const ContentReader& r, const Json& json, Cars::CarUpgradesData& table) const
    {
        for (const auto& [category, categoryName] : Cars::UpgradeCategories) {
            const std::string name(categoryName);
            auto& steps = table.GetCategory(category).Upgrades;
            // A category may be left out only while it has no steps.
            if (!json.contains(name)) {
                r.Require(steps.empty(), name + " steps have no prices");
                continue;
            }
            const Json prices = r.Required<Json>(json, name);
            // The type test has to come before size(), which gives 1 for a bare number or string
            // and would let it pass as the list for a single step.
            r.Require(prices.is_array(), name + " step prices are not a list");
            // Three steps with two price lists fail here as "lists 2 step prices for 3 steps".
            // Equal sizes also keep prices[i] in range below.
            r.Require(prices.size() == steps.size(), name + " lists " + std::to_string(prices.size()) + " step prices for " +
                                                         std::to_string(steps.size()) + " steps");
            for (std::size_t i = 0; i < steps.size(); ++i) {
                steps[i].PaymentData.Prices = Prices(r, prices[i]);
                r.Require(!steps[i].PaymentData.Prices.empty(), name + " step " + std::to_string(i + 1) + " lists no price");
            }
        }
    }

    // The pack's content: design parts by layer name and index, in the car's own layers for an
    // expansion of a car, else in the layers every car shares. Each part is linked to the pack,
    // which locks it until the pack is owned; a part unlocks with one pack only (packOf: the pack
    // tag each part is already in).
    void Parts(const ContentReader& r, const Json& json, const Cars::CarDesignData* design, const std::shared_ptr<Cars::CarPackData>& pack,
               std::map<const Cars::CarDesignPartData*, std::int32_t>& packOf) const
    {
        for (const auto& part : r.Optional(json, "Parts", Json::array())) {
            const auto layerName = r.Required<std::string>(part, "Layer");
            const auto index = r.Required<std::int32_t>(part, "Index");
            // Without a design the search finds nothing, so a pack that lists parts is refused,
            // while one without parts passes because the loop body doesn't run.
            const Cars::CarDesignLayer* layer = nullptr;
            if (design)
                for (const auto& candidate : design->Layers)
                    if (layerName == Cars::CarDesignLayerName(candidate.LayerID)) layer = &candidate;
            r.Require(layer != nullptr, "part layer '" + layerName + "' is not in the design");
            // The bounds are settled before the slot is read, and a slot holding null counts as a
            // missing part. With 4 parts, index 3 is the last that can pass; 4 and -1 fail.
            r.Require(index >= 0 && static_cast<std::size_t>(index) < layer->Parts.size() && layer->Parts[static_cast<std::size_t>(index)],
                      "part " + std::to_string(index) + " of layer '" + layerName + "' doesn't exist");
            const auto& found = layer->Parts[static_cast<std::size_t>(index)];
            // The part's address is the key, so a repeat is caught across packs and also within
            // one pack's own list. On a clash emplace keeps the old entry, and the message names
            // the pack that took the part first. The links below are set only once the part is
            // known to be free.
            const auto [owner, first] = packOf.emplace(found.get(), pack->ID->ID());
            r.Require(first, "part " + std::to_string(index) + " of layer '" + layerName + "' is already in pack " +
                                 std::to_string(owner->second));
            found->Pack = pack;
            pack->Parts.push_back(found);
        }
    }

private:
    const CarPacksJson::Databases& _databases;
};

// The entry's car, listed once per list.
std::shared_ptr<CarEntity> CarOf(const ContentReader& list, std::size_t index, const Json& json, const ZorvaneDatabase& cars,
                                 std::set<std::int32_t>& seen)
{
    // Errors go by list position until the car is known; the callers then switch to a record named
    // by the car's ID.
    const ContentReader r = list.Position(index);
    const auto id = r.Required<std::int32_t>(json, "Car");
    auto car = cars.GetCar(id);
    r.Require(car != nullptr, "car " + std::to_string(id) + " doesn't exist");
    // The set belongs to one list, so a car may stand in both Packs and UpgradePrices, but just
    // once in each.
    r.Require(seen.insert(id).second, "car " + std::to_string(id) + " is listed twice");
    return car;
}

} // namespace

// Changes the cars in place, entry by entry and with no rollback: when a late entry fails, the
// cars before it already hold their new data.
std::shared_ptr<Cars::CarPackCollection> CarPacksJson::Apply(const Json& json, ZorvaneDatabase& cars, const Databases& databases)
{
    const ContentReader file(FileName);
    file.Require(databases.Items && databases.RPG, "the item and RPG databases are needed to read packs");
    const Reader reader(databases);
    auto collection = std::make_shared<Cars::CarPackCollection>();
    // Anything malformed the checks don't name still ends as a content error of this file.
    file.Guard([&] {
        const ContentReader packs = file.List("Packs");
        std::set<std::int32_t> packed, priced;
        for (const auto& entry : file.Optional(json, "Packs", Json::array())) {
            // Each entry adds exactly one pack, so the size before the push is the entry's index.
            auto car = CarOf(packs, collection->Packs.size(), entry, cars, packed);
            // An existing pack is filled, not replaced, so the car and the collection share one
            // object.
            if (!car->CarPack) car->CarPack = std::make_shared<Cars::CarPackData>();
            reader.Pack(packs.Record(car->ID()), entry, car, *car->CarPack);
            collection->Packs.push_back(car->CarPack);
        }
        // Packs of parts, paint, cockpits and the like: no car of their own; one may extend a
        // car's pack (its ExpansionPacks).
        const ContentReader partPacks = file.List("PartPacks");
        std::set<std::int32_t> tags;
        std::map<const Cars::CarDesignPartData*, std::int32_t> packOf;
        // Seeds the set with the car packs' tags, so a part pack can't reuse one of them; a car
        // pack without a tag adds nothing.
        for (const auto& pack : collection->Packs)
            if (pack->ID) tags.insert(pack->ID->ID());
        for (const auto& entry : file.Optional(json, "PartPacks", Json::array())) {
            const ContentReader at = partPacks.Position(collection->Packs.size());
            // The ID is optional for a car's pack but not here: Pack sets pack->ID only when the
            // key is there, and both the uniqueness test and Parts dereference it.
            at.Require(entry.contains("ID"), "a part pack has no ownership tag");
            auto pack = std::make_shared<Cars::CarPackData>();
            const ContentReader r = partPacks.Record(at.Required<std::int32_t>(entry, "ID"));
            reader.Pack(r, entry, nullptr, *pack);
            pack->Title = r.Optional(entry, "Title", std::string());
            r.Require(tags.insert(pack->ID->ID()).second, "tag " + std::to_string(pack->ID->ID()) + " owns two packs");
            // Parts come from the shared layers unless ExpansionOf names a car, whose own layers
            // then take their place; one part pack can't mix the two.
            const Cars::CarDesignData* design = cars.Art.SharedDesignData.get();
            if (entry.contains("ExpansionOf")) {
                const auto carId = r.Required<std::int32_t>(entry, "ExpansionOf");
                auto car = cars.GetCar(carId);
                r.Require(car && car->CarPack, "car " + std::to_string(carId) + " has no pack to extend");
                car->CarPack->ExpansionPacks.push_back(pack);
                design = car->CarDesignData.get();
            }
            reader.Parts(r, entry, design, pack, packOf);
            collection->Packs.push_back(pack);
        }
        const ContentReader prices = file.List("UpgradePrices");
        for (const auto& entry : file.Optional(json, "UpgradePrices", Json::array())) {
            // priced gains one car per accepted entry, so its size serves as the index: 0 for the
            // first entry, 1 for the second.
            auto car = CarOf(prices, priced.size(), entry, cars, priced);
            if (!car->CarUpgradesData) car->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
            reader.StepPrices(prices.Record(car->ID()), entry, *car->CarUpgradesData);
        }
    });
    return collection;
}

std::shared_ptr<Cars::CarPackCollection> CarPacksJson::ApplyFromContent(ZorvaneDatabase& cars, const Databases& databases)
{
    return Apply(Korrin::Core::ContentFiles::ReadJson(FileName), cars, databases);
}

} // namespace DragRacing
