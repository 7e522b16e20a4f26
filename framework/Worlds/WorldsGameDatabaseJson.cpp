/*
 * Builds a WorldsGameDatabase from JSON in two passes. The first creates the four lists and sets
 * aside the ids their records refer to; the second turns those ids into pointers, so a record may
 * name one that stands later in the file. Between them, ids are checked to be distinct. A load
 * that fails returns nothing: the half-built database is dropped with the exception.
 */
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

// The lookup lives only as long as one load; Read uses it to resolve ids.
template <class T>
Core::GameDatabase::EntityCache<T> CacheOf(const Core::GameDatabase& database, const Core::GameDatabase::EntityList<T>& list)
{
    Core::GameDatabase::EntityCache<T> cache;
    database.InitializeEntitiesCache(list, cache);
    return cache;
}

std::vector<std::int32_t> Ids(const Core::ContentReader& r, const Json& json, const char* key)
{
    return r.Optional(json, key, std::vector<std::int32_t>());
}

std::shared_ptr<BaseMapHandlerData> ReadHandlerData(const Core::ContentReader& r, const Json& json)
{
    const auto found = json.find("HandlerData");
    // Absent and null both mean no handler data. An object without "Type" falls back to the empty
    // string and is refused below as an unknown type.
    if (found == json.end() || found->is_null()) return nullptr;
    const Json& data = *found;
    const std::string type = r.Optional(data, "Type", std::string());
    if (type == "AdditiveSceneMapHandlerData") {
        auto additive = std::make_shared<AdditiveSceneMapHandlerData>();
        additive->Scene = r.Optional(data, "Scene", std::string());
        r.Require(!additive->Scene.empty(), "HandlerData names no scene");
        return additive;
    }
    r.Fail("HandlerData is of unknown type '" + type + "'");
}

void Read(const Json& json, WorldsGameDatabase& db, const WorldsGameDatabase::MapMetadataReader& readMetadata)
{
    const Core::ContentReader file(WorldsGameDatabase::ContentFile);
    ContentFiles::ReadDatabaseHeader(file, json, db);
    // References are resolved once all four lists are read, so they are kept by record here.
    std::vector<std::vector<std::int32_t>> worldRegions, regionMaps;
    std::vector<std::int32_t> locationMaps;
    // The callback pushes once per record, even when the list is empty, so worldRegions[i] belongs
    // to db.Worlds[i]. The linking loops below index by that pairing, as they do for regions and
    // locations.
    db.Worlds = ContentFiles::ReadEntities<WorldEntity>(file, json, "Worlds", db, [&](const Core::ContentReader& r, const Json& j, WorldEntity&) {
        worldRegions.push_back(Ids(r, j, "Regions"));
    });
    db.Regions = ContentFiles::ReadEntities<RegionEntity>(file, json, "Regions", db, [&](const Core::ContentReader& r, const Json& j, RegionEntity&) {
        regionMaps.push_back(Ids(r, j, "Maps"));
    });
    db.Maps = ContentFiles::ReadEntities<MapEntity>(file, json, "Maps", db, [&](const Core::ContentReader& r, const Json& j, MapEntity& map) {
        map.HandlerData = ReadHandlerData(r, j);
        // A "Metadata" that is null still reaches the reader, since contains only tests for the
        // key.
        if (readMetadata && j.contains("Metadata")) map.Metadata = readMetadata(j.at("Metadata"));
    });
    db.Locations = ContentFiles::ReadEntities<LocationEntity>(file, json, "Locations", db, [&](const Core::ContentReader& r, const Json& j, LocationEntity&) {
        // 0 stands for "no map" and is skipped when linking.
        locationMaps.push_back(r.Optional<std::int32_t>(j, "Map", 0));
    });

    // One id space across the four lists, as one database hands them out.
    std::set<std::int32_t> all;
    // A world 5 and a map 5 clash although they sit in different lists: the second insert of 5
    // fails and the load stops.
    auto claim = [&](const auto& list) {
        for (const auto& e : list)
            if (!all.insert(e->ID()).second) file.Fail("id " + std::to_string(e->ID()) + " is used twice");
    };
    claim(db.Worlds);
    claim(db.Regions);
    claim(db.Maps);
    claim(db.Locations);

    const auto regions = CacheOf(db, db.Regions);
    const auto maps = CacheOf(db, db.Maps);
    for (std::size_t i = 0; i < db.Worlds.size(); ++i)
        for (std::int32_t id : worldRegions[i])
            db.Worlds[i]->Regions.push_back(ContentFiles::Resolve(file.List("Worlds").Record(db.Worlds[i]->ID()), regions, id, "Regions"));
    for (std::size_t i = 0; i < db.Regions.size(); ++i)
        for (std::int32_t id : regionMaps[i])
            db.Regions[i]->Maps.push_back(ContentFiles::Resolve(file.List("Regions").Record(db.Regions[i]->ID()), maps, id, "Maps"));
    for (std::size_t i = 0; i < db.Locations.size(); ++i)
        if (locationMaps[i] != 0)
            db.Locations[i]->Map = ContentFiles::Resolve(file.List("Locations").Record(db.Locations[i]->ID()), maps, locationMaps[i], "Map");
    // Has to come after the Map links are set, since it fills each map's Locations from them. A
    // location left at 0 is only logged there, not refused.
    db.ValidateLocations();
}

} // namespace

std::shared_ptr<WorldsGameDatabase> WorldsGameDatabase::Load(const Json& json, const MapMetadataReader& readMetadata)
{
    auto database = std::make_shared<WorldsGameDatabase>();
    try {
        Read(json, *database, readMetadata);
    } catch (const nlohmann::json::exception& error) {
        // The metadata reader runs inside this try too, so a JSON error it throws is reported the
        // same way.
        throw ContentFiles::Error(*database, std::string("malformed entry: ") + error.what());
    }
    return database;
}

std::shared_ptr<WorldsGameDatabase> WorldsGameDatabase::LoadFromContent(const MapMetadataReader& readMetadata)
{
    return Load(ContentFiles::ReadJson(ContentFile), readMetadata);
}

} // namespace Korrin::Worlds
