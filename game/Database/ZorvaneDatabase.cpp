/*
 * Turns the car file into a database of car entities. Load reads the header, hands each entry of
 * the Cars list to a callback that builds its spec, upgrade steps, pack and design through the
 * helpers, and last reads the art kept beside the cars. The spec checks run after reading, so they
 * cover default values as well as given ones. Prices are not read here: CarPacksJson adds them
 * later to the same pack and step objects, so loading has to come first.
 */
#include "game/Database/ZorvaneDatabase.h"

#include <array>
#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "framework/Core/ContentReader.h"
#include "game/Database/CarDesignDataJson.h"
#include "game/Simulation/GearRatioList.h"

namespace DragRacing {

namespace {

using Json = nlohmann::json;
using Korrin::Core::ContentReader;

constexpr std::array<ContentReader::Name<Simulation::WheelDriveType>, 3> WheelDriveNames{{
    {"FWD", Simulation::WheelDriveType::FWD},
    {"RWD", Simulation::WheelDriveType::RWD},
    {"AWD", Simulation::WheelDriveType::AWD},
}};

constexpr std::array<ContentReader::Name<Cars::CarTier>, 6> TierNames{{
    {"D", Cars::CarTier::D}, {"C", Cars::CarTier::C}, {"B", Cars::CarTier::B},
    {"A", Cars::CarTier::A}, {"S", Cars::CarTier::S}, {"X", Cars::CarTier::X},
}};

// A given list replaces the asset's default gears completely; without the key the defaults stay.
// The count check at the end covers both cases, so an empty list in the file is an error and
// doesn't bring the defaults back.
void ReadGearRatios(const ContentReader& r, const Json& json, Simulation::CarSpecAsset& spec)
{
    if (json.contains("gearRatios")) {
        spec.gearRatios.clear();
        for (const auto& ratio : r.Required<Json>(json, "gearRatios")) {
            // Guard turns a failed conversion, such as a string in the list, into a content error
            // of this record.
            const float value = r.Guard([&] { return ratio.get<float>(); });
            r.Require(std::isfinite(value) && value > 0, "gearRatios holds a ratio that is not a positive number");
            spec.gearRatios.push_back(value);
        }
    }
    r.Require(!spec.gearRatios.empty() && static_cast<int>(spec.gearRatios.size()) <= Simulation::GearRatioList::Capacity,
              "gearRatios must hold 1 to " + std::to_string(Simulation::GearRatioList::Capacity) + " gears");
}

// Without the key the asset keeps its default curve. Otherwise the keys are gathered in a local
// list and checked one by one, and the spec gets its new curve only when the whole list has
// passed.
void ReadTorqueCurve(const ContentReader& r, const Json& json, Simulation::CarSpecAsset& spec)
{
    if (!json.contains("torqueCurve")) return;
    std::vector<Engine::Curve::Keyframe> keys;
    for (const auto& key : r.Required<Json>(json, "torqueCurve")) {
        // at() throws when a key has fewer than two elements, where operator[] on a const array
        // would not check the bound; Guard turns that into a content error.
        const auto [rpm, torque] = r.Guard([&] { return std::pair(key.at(0).get<float>(), key.at(1).get<float>()); });
        r.Require(std::isfinite(rpm) && std::isfinite(torque) && torque >= 0, "torqueCurve holds a key that is not a finite (rpm, torque) pair");
        // The comparison is strict, so keys at 1000 and 3000 rpm pass while a second key at 1000
        // is refused: each engine speed has one torque.
        r.Require(keys.empty() || rpm > keys.back().time, "torqueCurve keys must rise in engine speed");
        keys.emplace_back(rpm, torque);
    }
    r.Require(!keys.empty(), "torqueCurve has no keys");
    spec.torqueCurve = Engine::Curve(std::move(keys));
}

// Reads into a new asset and passes each field's own default as the fallback; wheelDrive is the
// exception and falls back to FWD.
std::shared_ptr<Simulation::CarSpecAsset> ReadSpec(const ContentReader& r, const Json& json)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    spec->massBaseKg = r.Finite(json, "massBaseKg", spec->massBaseKg);
    spec->wheelRadius = r.Finite(json, "wheelRadius", spec->wheelRadius);
    spec->wheelDrive = r.Enum(json, "wheelDrive", WheelDriveNames, Simulation::WheelDriveType::FWD);
    ReadGearRatios(r, json, *spec);
    spec->finalDrive = r.Finite(json, "finalDrive", spec->finalDrive);
    spec->shiftLatencyBase = r.Finite(json, "shiftLatencyBase", spec->shiftLatencyBase);
    spec->perfectWindowBaseMs = r.Finite(json, "perfectWindowBaseMs", spec->perfectWindowBaseMs);
    spec->goodWindowBaseMs = r.Finite(json, "goodWindowBaseMs", spec->goodWindowBaseMs);
    spec->dragEfficiency = r.Finite(json, "dragEfficiency", spec->dragEfficiency);
    spec->nitroFlowBonus = r.Finite(json, "nitroFlowBonus", spec->nitroFlowBonus);
    spec->powerRefKw = r.Finite(json, "powerRefKw", spec->powerRefKw);
    spec->idleRpm = r.Finite(json, "idleRpm", spec->idleRpm);
    spec->redlineRpm = r.Finite(json, "redlineRpm", spec->redlineRpm);
    spec->aeroCoefficient = r.Finite(json, "aeroCoefficient", spec->aeroCoefficient);
    spec->basicCarPenalty = r.Finite(json, "basicCarPenalty", spec->basicCarPenalty);
    spec->engineSoundClip = r.Optional(json, "engineSoundClip", std::string());
    r.Require(spec->massBaseKg > 0 && spec->wheelRadius > 0 && spec->finalDrive > 0, "mass, wheel radius and final drive must be positive");
    // An entry that gives just one of the two speeds is checked against the default of the other.
    // Equal values fail as well: idle 900 with redline 900 is refused, 900 with 7000 passes.
    r.Require(spec->idleRpm > 0 && spec->redlineRpm > spec->idleRpm, "the redline must lie above a positive idle speed");
    ReadTorqueCurve(r, json, *spec);
    return spec;
}

// Appends the steps in file order. That order is a contract with CarPacksJson, which assigns step
// prices by position.
void ReadCategory(const ContentReader& r, const Json& json, std::string_view name, Cars::CategoryUpgrades& category)
{
    for (const auto& step : r.Optional(json, name, Json::array())) {
        UpgradeData data;
        data.Comment = r.Optional(step, "Comment", std::string());
        // The points object itself is required, but a point left out of it counts as 0, so a step
        // lists only what it improves.
        const Json points = r.Required<Json>(step, "Upgrades");
        data.Upgrades.Power = r.Optional(points, "Power", 0);
        data.Upgrades.Drag = r.Optional(points, "Drag", 0);
        data.Upgrades.Weight = r.Optional(points, "Weight", 0);
        data.Upgrades.Shift = r.Optional(points, "Shift", 0);
        data.Upgrades.Nitro = r.Optional(points, "Nitro", 0);
        category.Upgrades.push_back(std::move(data));
    }
}

// Walks the same category table as the price reader, so both files use the same category names. A
// category missing from the file ends up with no steps.
std::shared_ptr<Cars::CarUpgradesData> ReadUpgrades(const ContentReader& r, const Json& json)
{
    auto upgrades = std::make_shared<Cars::CarUpgradesData>();
    for (const auto& [category, name] : Cars::UpgradeCategories) ReadCategory(r, json, name, upgrades->GetCategory(category));
    return upgrades;
}

// Only the title and tier come from the car file. The shop fields are filled in later by
// CarPacksJson, which leaves these two untouched for a car's pack.
std::shared_ptr<Cars::CarPackData> ReadPack(const ContentReader& r, const Json& json)
{
    auto pack = std::make_shared<Cars::CarPackData>();
    pack->Title = r.Optional(json, "Title", std::string());
    pack->CarTier = r.Enum(json, "CarTier", TierNames, Cars::CarTier::D);
    return pack;
}

} // namespace

void ZorvaneDatabase::InitializeCache() { InitializeEntitiesCache(Cars, CarsCache); }

// Scans Cars itself and not CarsCache, so it also works before InitializeCache has run. Null slots
// are skipped, the first match wins, and an unknown ID gives null, which callers have to test.
std::shared_ptr<CarEntity> ZorvaneDatabase::GetCar(std::int32_t id) const
{
    for (const auto& car : Cars)
        if (car && car->ID() == id) return car;
    return nullptr;
}

std::shared_ptr<ZorvaneDatabase> ZorvaneDatabase::Load(const nlohmann::json& json)
{
    auto database = std::make_shared<ZorvaneDatabase>();
    const ContentReader file(ContentFile);
    Korrin::Core::ContentFiles::ReadDatabaseHeader(file, json, *database);
    const ContentReader cars = file.List("Cars");
    database->Cars = Korrin::Core::ContentFiles::ReadEntities<CarEntity>(
        file, json, "Cars", *database, [&](const ContentReader& r, const Json& item, CarEntity& car) {
            car.CarSpecAsset = ReadSpec(r, r.Required<Json>(item, "CarSpecAsset"));
            car.CarUpgradesData = ReadUpgrades(r, r.Optional(item, "CarUpgradesData", Json::object()));
            car.CarPack = ReadPack(r, r.Required<Json>(item, "CarPack"));
            // A car without design data gets an empty design object, so the pointer is set for
            // each car loaded here.
            car.CarDesignData = item.contains("CarDesignData")
                ? CarDesignDataJson::Read(r, r.Required<Json>(item, "CarDesignData"))
                : std::make_shared<Cars::CarDesignData>();
        });
    // The shared layers and both palettes are optional: without its key, each keeps what a new
    // database starts with. CarPacksJson takes the parts of packs that extend no car from these
    // shared layers.
    if (json.contains("SharedDesignData"))
        database->Art.SharedDesignData = CarDesignDataJson::Read(cars.Record("SharedDesignData"), json["SharedDesignData"]);
    if (json.contains("ColorPalette")) database->Art.ColorPalette = CarDesignDataJson::ReadPalette(cars.Record("ColorPalette"), json["ColorPalette"]);
    if (json.contains("NeonColorPalette"))
        database->Art.NeonColorPalette = CarDesignDataJson::ReadPalette(cars.Record("NeonColorPalette"), json["NeonColorPalette"]);
    database->Art.NeonSprite = cars.Optional(json, "NeonSprite", std::string());
    return database;
}

std::shared_ptr<ZorvaneDatabase> ZorvaneDatabase::LoadFromContent()
{
    return Load(Korrin::Core::ContentFiles::ReadJson(ContentFile));
}

} // namespace DragRacing
