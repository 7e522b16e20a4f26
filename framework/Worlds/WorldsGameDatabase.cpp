/*
 * Creates entities for content editing and completes the links between maps and locations. The Add
 * methods share one helper, which has the database make the entity and then lists it.
 * ValidateLocations works from the locations' own references and fills in the maps' lists.
 */
#include "framework/Worlds/WorldsGameDatabase.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Korrin::Worlds {

namespace {

template <class T>
std::shared_ptr<T> Add(Core::GameDatabase& database, Core::GameDatabase::EntityList<T>& list, const std::string& folder,
                       const char* file)
{
    auto entity = database.AddEntity<T>(database.GetOrCreatePath(folder) + file);
    list.push_back(entity);
    return entity;
}

} // namespace

std::shared_ptr<WorldEntity> WorldsGameDatabase::AddWorld() { return Add(*this, Worlds, "", "/World.asset"); }
std::shared_ptr<RegionEntity> WorldsGameDatabase::AddRegion() { return Add(*this, Regions, "", "/Region.asset"); }
std::shared_ptr<MapEntity> WorldsGameDatabase::AddMap() { return Add(*this, Maps, "", "/Map.asset"); }
std::shared_ptr<LocationEntity> WorldsGameDatabase::AddLocation() { return Add(*this, Locations, "", "/Location.asset"); }

void WorldsGameDatabase::ValidateLocations()
{
    for (const auto& location : Locations) {
        if (!location) continue;
        auto map = location->Map.lock();
        // An expired reference gives null here just like one never set. The location is logged and
        // skipped but stays in the database.
        if (!map) {
            Engine::Log::Error("Missing MapEntity reference in " + location->Name);
            continue;
        }
        // Compared by pointer, so running this again adds no duplicates.
        if (std::find(map->Locations.begin(), map->Locations.end(), location) == map->Locations.end())
            map->Locations.push_back(location);
    }
}

std::shared_ptr<MapEntity> WorldsGameDatabase::FindMap(std::int32_t id) const
{
    for (const auto& map : Maps)
        if (map && map->ID() == id) return map;
    return nullptr;
}

} // namespace Korrin::Worlds
