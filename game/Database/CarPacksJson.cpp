#include "game/Database/CarPacksJson.h"

#include <array>
#include <set>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"

namespace DragRacing {

namespace {

using Json = nlohmann::json;
using Korrin::RPG::Items::PaymentData;
using Korrin::RPG::Items::PaymentPriceType;
using Korrin::RPG::Items::PriceData;

template <class E, std::size_t N>
E ReadName(const Json& json, const char* field, const std::array<std::pair<const char*, E>, N>& names, E fallback)
{
    if (!json.contains(field)) return fallback;
    const std::string text = json.at(field).get<std::string>();
    for (const auto& [name, value] : names)
        if (text == name) return value;
    throw std::invalid_argument(std::string(field) + " '" + text + "' is not a known name");
}

constexpr std::array<std::pair<const char*, ShopSections>, 18> SectionNames{{
    {"None", ShopSections::None}, {"TierS", ShopSections::TierS}, {"TierA", ShopSections::TierA},
    {"TierB", ShopSections::TierB}, {"TierC", ShopSections::TierC}, {"TierD", ShopSections::TierD},
    {"Extras", ShopSections::Extras}, {"Paint", ShopSections::Paint}, {"Wheels", ShopSections::Wheels},
    {"Decals", ShopSections::Decals}, {"Neons", ShopSections::Neons}, {"Cockpits", ShopSections::Cockpits},
    {"Avatar", ShopSections::Avatar}, {"Cars", ShopSections::Cars}, {"Currencies", ShopSections::Currencies},
    {"Featured", ShopSections::Featured}, {"Roofracks", ShopSections::Roofracks}, {"TierX", ShopSections::TierX},
}};

constexpr std::array<std::pair<const char*, Cars::CarPackGetInfoType>, 5> InfoTypeNames{{
    {"None", Cars::CarPackGetInfoType::None}, {"Shop", Cars::CarPackGetInfoType::Shop},
    {"TrophyRoad", Cars::CarPackGetInfoType::TrophyRoad}, {"DailyLogin", Cars::CarPackGetInfoType::DailyLogin},
    {"IAP", Cars::CarPackGetInfoType::IAP},
}};

constexpr std::array<std::pair<const char*, PaymentPriceType>, 4> PaymentTypeNames{{
    {"Selectable", PaymentPriceType::Selectable}, {"All", PaymentPriceType::All},
    {"Free", PaymentPriceType::Free}, {"Unsellable", PaymentPriceType::Unsellable},
}};

constexpr std::array<std::pair<const char*, Cars::UpgradeCategory>, 7> CategoryNames{{
    {"Engine", Cars::UpgradeCategory::Engine}, {"Transmission", Cars::UpgradeCategory::Transmission},
    {"Clutch", Cars::UpgradeCategory::Clutch}, {"Intake", Cars::UpgradeCategory::Intake},
    {"Suspension", Cars::UpgradeCategory::Suspension}, {"Tires", Cars::UpgradeCategory::Tires},
    {"Nitro", Cars::UpgradeCategory::Nitro},
}};

constexpr std::array<const char*, 24> LayerNames{
    "shadow", "body", "chassis", "windows", "interior", "cage", "side_mirrors", "front_bumper",
    "rear_bumper", "front_arch", "rear_arch", "side_skirt", "front_lip", "rear_lip", "rear_wing", "extras",
    "decals", "front_rims", "front_tires", "colors", "rear_rims", "rear_tires", "neon", "roof_rack",
};

class Reader {
public:
    explicit Reader(const CarPacksJson::Databases& databases) : _databases(databases)
    {
        if (!databases.Items || !databases.RPG) throw std::invalid_argument("the item and RPG databases are needed to read packs");
    }

    std::shared_ptr<Korrin::RPG::RPGTagEntity> Tag(std::int32_t id) const
    {
        for (const auto& tag : _databases.RPG->Tags)
            if (tag && tag->ID() == id) return tag;
        throw std::invalid_argument("tag " + std::to_string(id) + " doesn't exist");
    }

    PriceData Price(const Json& json) const
    {
        PriceData price;
        const std::int32_t item = json.at("Item").get<std::int32_t>();
        for (const auto& entity : _databases.Items->Items)
            if (entity && entity->ID() == item) price.ItemEntity = entity;
        if (!price.ItemEntity) throw std::invalid_argument("price item " + std::to_string(item) + " doesn't exist");
        price.Amount = json.at("Amount").get<std::int32_t>();
        if (price.Amount <= 0) throw std::invalid_argument("a price amount must be positive");
        return price;
    }

    std::vector<PriceData> Prices(const Json& json) const
    {
        std::vector<PriceData> prices;
        for (const auto& price : json) prices.push_back(Price(price));
        return prices;
    }

    PaymentData Payment(const Json& json) const
    {
        PaymentData payment;
        payment.PaymentType = ReadName(json, "PaymentType", PaymentTypeNames, PaymentPriceType::Selectable);
        if (json.contains("Prices")) payment.Prices = Prices(json.at("Prices"));
        // No price would read as "free" to a buyer.
        const bool sold = payment.PaymentType == PaymentPriceType::Selectable || payment.PaymentType == PaymentPriceType::All;
        if (sold && payment.Prices.empty()) throw std::invalid_argument("a pack sold for a price lists no price");
        return payment;
    }

    static std::shared_ptr<Cars::CarDesign> Design(const Json& json)
    {
        auto design = std::make_shared<Cars::CarDesign>();
        design->SuspensionHeight = json.value("SuspensionHeight", design->SuspensionHeight);
        design->WindowTransparency = json.value("WindowTransparency", design->WindowTransparency);
        if (!(design->SuspensionHeight >= 0 && design->SuspensionHeight <= 1)) throw std::invalid_argument("SuspensionHeight lies outside 0..1");
        if (design->WindowTransparency < 0 || design->WindowTransparency > 2) throw std::invalid_argument("WindowTransparency is not 0, 1 or 2");
        for (const auto& part : json.value("Parts", Json::array())) {
            const std::string layer = part.at("Layer").get<std::string>();
            std::size_t index = 0;
            while (index < LayerNames.size() && layer != LayerNames[index]) ++index;
            if (index == LayerNames.size()) throw std::invalid_argument("layer '" + layer + "' is not a design layer");
            Cars::CarPartDesign chosen{part.at("ID").get<std::int32_t>(), part.at("ColorID").get<std::int32_t>()};
            if (chosen.ID < 0 || chosen.ColorID < 0) throw std::invalid_argument("a design part's ID and ColorID are indices");
            if (!design->Parts->emplace(static_cast<Cars::CarDesignLayers>(index), chosen).second)
                throw std::invalid_argument("layer '" + layer + "' is chosen twice");
        }
        return design;
    }

    void Pack(const Json& json, const std::shared_ptr<CarEntity>& car, Cars::CarPackData& pack) const
    {
        if (json.contains("ID")) pack.ID = Tag(json.at("ID").get<std::int32_t>());
        for (const auto& tag : json.value("RequiredTags", Json::array())) pack.RequiredTags.push_back(Tag(tag.get<std::int32_t>()));
        pack.ShopSection = ReadName(json, "ShopSection", SectionNames, ShopSections::None);
        pack.GetInfoType = ReadName(json, "GetInfoType", InfoTypeNames, Cars::CarPackGetInfoType::None);
        pack.Logo = json.value("Logo", std::string());
        pack.BackgroundSprite = json.value("BackgroundSprite", std::string());
        pack.GlowMaterial = json.value("GlowMaterial", std::string());
        pack.ContentAsSprite = json.value("ContentAsSprite", std::string());
        pack.PaymentData = Payment(json.value("PaymentData", Json::object()));
        pack.PowerIndex = json.value("PowerIndex", 0);
        pack.CarEntity = car;
        if (json.contains("CarDesign")) pack.CarDesign = Design(json.at("CarDesign"));
        pack.ContentLayout = json.value("ContentLayout", std::string());
        pack.ShowParams = json.value("ShowParams", false);
    }

    void StepPrices(const Json& json, Cars::CarUpgradesData& table) const
    {
        for (const auto& [name, category] : CategoryNames) {
            auto& steps = table.GetCategory(category).Upgrades;
            if (!json.contains(name)) {
                if (!steps.empty()) throw std::invalid_argument(std::string(name) + " steps have no prices");
                continue;
            }
            const auto& prices = json.at(name);
            if (prices.size() != steps.size())
                throw std::invalid_argument(std::string(name) + " lists " + std::to_string(prices.size()) + " step prices for " +
                                            std::to_string(steps.size()) + " steps");
            for (std::size_t i = 0; i < steps.size(); ++i) {
                steps[i].PaymentData.Prices = Prices(prices[i]);
                if (steps[i].PaymentData.Prices.empty())
                    throw std::invalid_argument(std::string(name) + " step " + std::to_string(i + 1) + " lists no price");
            }
        }
    }

private:
    const CarPacksJson::Databases& _databases;
};

std::shared_ptr<CarEntity> CarOf(const Json& json, const ZorvaneDatabase& cars, std::set<std::int32_t>& seen)
{
    const std::int32_t id = json.at("Car").get<std::int32_t>();
    auto car = cars.GetCar(id);
    if (!car) throw std::invalid_argument("car " + std::to_string(id) + " doesn't exist");
    if (!seen.insert(id).second) throw std::invalid_argument("car " + std::to_string(id) + " is listed twice");
    return car;
}

} // namespace

std::shared_ptr<Cars::CarPackCollection> CarPacksJson::Apply(const Json& json, ZorvaneDatabase& cars, const Databases& databases)
{
    auto collection = std::make_shared<Cars::CarPackCollection>();
    std::string where = FileName;
    try {
        const Reader reader(databases);
        std::set<std::int32_t> packed, priced;
        for (const auto& entry : json.value("Packs", Json::array())) {
            where = std::string(FileName) + " Packs[" + std::to_string(collection->Packs.size()) + "]";
            auto car = CarOf(entry, cars, packed);
            if (!car->CarPack) car->CarPack = std::make_shared<Cars::CarPackData>();
            reader.Pack(entry, car, *car->CarPack);
            collection->Packs.push_back(car->CarPack);
        }
        // Packs of parts, paint, cockpits and the like: no car of their own; one may extend a
        // car's pack (its ExpansionPacks).
        std::set<std::int32_t> tags;
        for (const auto& pack : collection->Packs)
            if (pack->ID) tags.insert(pack->ID->ID());
        for (const auto& entry : json.value("PartPacks", Json::array())) {
            where = std::string(FileName) + " PartPacks[" + std::to_string(collection->Packs.size()) + "]";
            if (!entry.contains("ID")) throw std::invalid_argument("a part pack has no ownership tag");
            auto pack = std::make_shared<Cars::CarPackData>();
            reader.Pack(entry, nullptr, *pack);
            pack->Title = entry.value("Title", std::string());
            if (!tags.insert(pack->ID->ID()).second) throw std::invalid_argument("tag " + std::to_string(pack->ID->ID()) + " owns two packs");
            if (entry.contains("ExpansionOf")) {
                const std::int32_t carId = entry.at("ExpansionOf").get<std::int32_t>();
                auto car = cars.GetCar(carId);
                if (!car || !car->CarPack) throw std::invalid_argument("car " + std::to_string(carId) + " has no pack to extend");
                car->CarPack->ExpansionPacks.push_back(pack);
            }
            collection->Packs.push_back(pack);
        }
        for (const auto& entry : json.value("UpgradePrices", Json::array())) {
            where = std::string(FileName) + " UpgradePrices[" + std::to_string(priced.size()) + "]";
            auto car = CarOf(entry, cars, priced);
            if (!car->CarUpgradesData) car->CarUpgradesData = std::make_shared<Cars::CarUpgradesData>();
            reader.StepPrices(entry, *car->CarUpgradesData);
        }
    } catch (const std::exception& error) {
        throw Korrin::Core::ContentFiles::Error(cars, where + ": " + error.what());
    }
    return collection;
}

std::shared_ptr<Cars::CarPackCollection> CarPacksJson::ApplyFromContent(ZorvaneDatabase& cars, const Databases& databases)
{
    return Apply(Korrin::Core::ContentFiles::ReadJson(FileName), cars, databases);
}

} // namespace DragRacing
