#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/Core/ContentFiles.h"
#include "framework/Worlds/AdditiveSceneMapHandlerData.h"
#include "framework/Worlds/WorldsGameDatabase.h"

namespace Korrin::Worlds {

namespace {

using Json = nlohmann::json;
using Core::ContentFiles;

template <class T>
Core::GameDatabase::EntityCache<T> CacheOf(const Core::GameDatabase& database, const Core::GameDatabase::EntityList<T>& list)
{
    Core::GameDatabase::EntityCache<T> cache;
    database.InitializeEntitiesCache(list, cache);
    return cache;
}

std::vector<std::int32_t> Ids(const Json& json, const char* key)
{
    if (!json.contains(key)) return {};
    return json.at(key).get<std::vector<std::int32_t>>();
}

std::shared_ptr<BaseMapHandlerData> ReadHandlerData(const Json& json, const WorldsGameDatabase& database, const std::string& where)
{
    if (!json.contains("HandlerData") || json.at("HandlerData").is_null()) return nullptr;
    const Json& data = json.at("HandlerData");
    const std::string type = data.value("Type", std::string());
    if (type == "AdditiveSceneMapHandlerData") {
        auto additive = std::make_shared<AdditiveSceneMapHandlerData>();
        additive->Scene = data.value("Scene", std::string());
        if (additive->Scene.empty()) throw ContentFiles::Error(database, where + " names no scene");
        return additive;
    }
    throw ContentFiles::Error(database, where + " has handler data of unknown type '" + type + "'");
}

void Read(const Json& json, WorldsGameDatabase& db, const WorldsGameDatabase::MapMetadataReader& readMetadata)
{
    ContentFiles::ReadDatabaseHeader(json, db);
    db.Worlds = ContentFiles::ReadEntities<WorldEntity>(json, "Worlds", db);
    db.Regions = ContentFiles::ReadEntities<RegionEntity>(json, "Regions", db);
    db.Maps = ContentFiles::ReadEntities<MapEntity>(json, "Maps", db);
    db.Locations = ContentFiles::ReadEntities<LocationEntity>(json, "Locations", db);

    // One id space across the four lists, as one database hands them out.
    std::set<std::int32_t> all;
    auto claim = [&](const auto& list) {
        for (const auto& e : list)
            if (!all.insert(e->ID()).second) throw ContentFiles::Error(db, "id " + std::to_string(e->ID()) + " is used twice");
    };
    claim(db.Worlds);
    claim(db.Regions);
    claim(db.Maps);
    claim(db.Locations);

    const auto regions = CacheOf(db, db.Regions);
    const auto maps = CacheOf(db, db.Maps);
    const auto& worldsJson = json.value("Worlds", Json::array());
    for (std::size_t i = 0; i < db.Worlds.size(); ++i)
        for (std::int32_t id : Ids(worldsJson.at(i), "Regions"))
            db.Worlds[i]->Regions.push_back(ContentFiles::Resolve(db, regions, id, "World " + db.Worlds[i]->Name));
    const auto& regionsJson = json.value("Regions", Json::array());
    for (std::size_t i = 0; i < db.Regions.size(); ++i)
        for (std::int32_t id : Ids(regionsJson.at(i), "Maps"))
            db.Regions[i]->Maps.push_back(ContentFiles::Resolve(db, maps, id, "Region " + db.Regions[i]->Name));
    const auto& mapsJson = json.value("Maps", Json::array());
    for (std::size_t i = 0; i < db.Maps.size(); ++i) {
        db.Maps[i]->HandlerData = ReadHandlerData(mapsJson.at(i), db, "Map " + db.Maps[i]->Name);
        if (readMetadata && mapsJson.at(i).contains("Metadata")) db.Maps[i]->Metadata = readMetadata(mapsJson.at(i).at("Metadata"));
    }
    const auto& locationsJson = json.value("Locations", Json::array());
    for (std::size_t i = 0; i < db.Locations.size(); ++i)
        if (locationsJson.at(i).contains("Map"))
            db.Locations[i]->Map = ContentFiles::Resolve(db, maps, locationsJson.at(i).at("Map").get<std::int32_t>(),
                                                        "Location " + db.Locations[i]->Name);
    db.ValidateLocations();
}

} // namespace

std::shared_ptr<WorldsGameDatabase> WorldsGameDatabase::Load(const Json& json, const MapMetadataReader& readMetadata)
{
    auto database = std::make_shared<WorldsGameDatabase>();
    try {
        Read(json, *database, readMetadata);
    } catch (const nlohmann::json::exception& error) {
        throw ContentFiles::Error(*database, std::string("malformed entry: ") + error.what());
    }
    return database;
}

std::shared_ptr<WorldsGameDatabase> WorldsGameDatabase::LoadFromContent(const MapMetadataReader& readMetadata)
{
    return Load(ContentFiles::ReadJson(ContentFile), readMetadata);
}

} // namespace Korrin::Worlds
