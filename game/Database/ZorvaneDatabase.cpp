#include "game/Database/ZorvaneDatabase.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "game/Simulation/GearRatioList.h"

namespace DragRacing {

namespace {

using Json = nlohmann::json;

float ReadFloat(const Json& json, const char* name, float fallback)
{
    if (!json.contains(name)) return fallback;
    const float value = json.at(name).get<float>();
    if (!std::isfinite(value)) throw std::invalid_argument(std::string(name) + " is not a finite number");
    return value;
}

void Require(bool condition, const std::string& what)
{
    if (!condition) throw std::invalid_argument(what);
}

Simulation::WheelDriveType ReadWheelDrive(const Json& json)
{
    const std::string drive = json.value("wheelDrive", std::string("FWD"));
    if (drive == "FWD") return Simulation::WheelDriveType::FWD;
    if (drive == "RWD") return Simulation::WheelDriveType::RWD;
    if (drive == "AWD") return Simulation::WheelDriveType::AWD;
    throw std::invalid_argument("wheelDrive '" + drive + "' is not FWD, RWD or AWD");
}

std::shared_ptr<Simulation::CarSpecAsset> ReadSpec(const Json& json)
{
    auto spec = std::make_shared<Simulation::CarSpecAsset>();
    spec->massBaseKg = ReadFloat(json, "massBaseKg", spec->massBaseKg);
    spec->wheelRadius = ReadFloat(json, "wheelRadius", spec->wheelRadius);
    spec->wheelDrive = ReadWheelDrive(json);
    if (json.contains("gearRatios")) {
        spec->gearRatios.clear();
        for (const auto& ratio : json.at("gearRatios")) {
            const float r = ratio.get<float>();
            Require(std::isfinite(r) && r > 0, "gearRatios holds a ratio that is not a positive number");
            spec->gearRatios.push_back(r);
        }
    }
    Require(!spec->gearRatios.empty() && static_cast<int>(spec->gearRatios.size()) <= Simulation::GearRatioList::Capacity,
            "gearRatios must hold 1 to " + std::to_string(Simulation::GearRatioList::Capacity) + " gears");
    spec->finalDrive = ReadFloat(json, "finalDrive", spec->finalDrive);
    spec->shiftLatencyBase = ReadFloat(json, "shiftLatencyBase", spec->shiftLatencyBase);
    spec->perfectWindowBaseMs = ReadFloat(json, "perfectWindowBaseMs", spec->perfectWindowBaseMs);
    spec->goodWindowBaseMs = ReadFloat(json, "goodWindowBaseMs", spec->goodWindowBaseMs);
    spec->dragEfficiency = ReadFloat(json, "dragEfficiency", spec->dragEfficiency);
    spec->nitroFlowBonus = ReadFloat(json, "nitroFlowBonus", spec->nitroFlowBonus);
    spec->powerRefKw = ReadFloat(json, "powerRefKw", spec->powerRefKw);
    spec->idleRpm = ReadFloat(json, "idleRpm", spec->idleRpm);
    spec->redlineRpm = ReadFloat(json, "redlineRpm", spec->redlineRpm);
    spec->aeroCoefficient = ReadFloat(json, "aeroCoefficient", spec->aeroCoefficient);
    spec->basicCarPenalty = ReadFloat(json, "basicCarPenalty", spec->basicCarPenalty);
    spec->engineSoundClip = json.value("engineSoundClip", std::string());
    Require(spec->massBaseKg > 0 && spec->wheelRadius > 0 && spec->finalDrive > 0, "mass, wheel radius and final drive must be positive");
    Require(spec->idleRpm > 0 && spec->redlineRpm > spec->idleRpm, "the redline must lie above a positive idle speed");
    if (json.contains("torqueCurve")) {
        std::vector<Engine::Curve::Keyframe> keys;
        for (const auto& key : json.at("torqueCurve")) {
            const float rpm = key.at(0).get<float>();
            const float torque = key.at(1).get<float>();
            Require(std::isfinite(rpm) && std::isfinite(torque) && torque >= 0, "torqueCurve holds a key that is not a finite (rpm, torque) pair");
            Require(keys.empty() || rpm > keys.back().time, "torqueCurve keys must rise in engine speed");
            keys.emplace_back(rpm, torque);
        }
        Require(!keys.empty(), "torqueCurve has no keys");
        spec->torqueCurve = Engine::Curve(std::move(keys));
    }
    return spec;
}

void ReadCategory(const Json& json, const char* name, Cars::CategoryUpgrades& category)
{
    if (!json.contains(name)) return;
    for (const auto& step : json.at(name)) {
        UpgradeData data;
        data.Comment = step.value("Comment", std::string());
        const Json& points = step.at("Upgrades");
        data.Upgrades.Power = points.value("Power", 0);
        data.Upgrades.Drag = points.value("Drag", 0);
        data.Upgrades.Weight = points.value("Weight", 0);
        data.Upgrades.Shift = points.value("Shift", 0);
        data.Upgrades.Nitro = points.value("Nitro", 0);
        category.Upgrades.push_back(std::move(data));
    }
}

std::shared_ptr<Cars::CarUpgradesData> ReadUpgrades(const Json& json)
{
    auto upgrades = std::make_shared<Cars::CarUpgradesData>();
    for (const auto& [category, name] : Cars::UpgradeCategories) ReadCategory(json, std::string(name).c_str(), upgrades->GetCategory(category));
    return upgrades;
}

std::shared_ptr<Cars::CarPackData> ReadPack(const Json& json)
{
    static const char* const tiers[] = {"D", "C", "B", "A", "S", "X"};
    auto pack = std::make_shared<Cars::CarPackData>();
    pack->Title = json.value("Title", std::string());
    const std::string tier = json.value("CarTier", std::string("D"));
    for (int i = 0; i < 6; ++i)
        if (tier == tiers[i]) {
            pack->CarTier = static_cast<Cars::CarTier>(i);
            return pack;
        }
    throw std::invalid_argument("CarTier '" + tier + "' is not one of D, C, B, A, S, X");
}

} // namespace

void ZorvaneDatabase::InitializeCache() { InitializeEntitiesCache(Cars, CarsCache); }

std::shared_ptr<CarEntity> ZorvaneDatabase::GetCar(std::int32_t id) const
{
    for (const auto& car : Cars)
        if (car && car->ID() == id) return car;
    return nullptr;
}

std::shared_ptr<ZorvaneDatabase> ZorvaneDatabase::Load(const nlohmann::json& json)
{
    auto database = std::make_shared<ZorvaneDatabase>();
    Korrin::Core::ContentFiles::ReadDatabaseHeader(json, *database);
    database->Cars = Korrin::Core::ContentFiles::ReadEntities<CarEntity>(
        json, "Cars", *database, [&](const Json& item, CarEntity& car) {
            try {
                car.CarSpecAsset = ReadSpec(item.at("CarSpecAsset"));
                car.CarUpgradesData = ReadUpgrades(item.value("CarUpgradesData", Json::object()));
                car.CarPack = ReadPack(item.at("CarPack"));
                car.CarDesignData = std::make_shared<Cars::CarDesignData>();
            } catch (const std::invalid_argument& error) {
                throw Korrin::Core::ContentFiles::Error(*database, "car " + std::to_string(car.ID()) + ": " + error.what());
            }
        });
    return database;
}

std::shared_ptr<ZorvaneDatabase> ZorvaneDatabase::LoadFromContent()
{
    return Load(Korrin::Core::ContentFiles::ReadJson(ContentFile));
}

} // namespace DragRacing
