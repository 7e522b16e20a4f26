#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/Core/GameDatabase.h"
#include "framework/Worlds/LocationEntity.h"
#include "framework/Worlds/MapEntity.h"
#include "framework/Worlds/RegionEntity.h"
#include "framework/Worlds/WorldEntity.h"

namespace Korrin::Worlds {

// Worlds, regions, maps and locations. It builds no id caches: consumers search the lists.
class WorldsGameDatabase : public Core::GameDatabase {
public:
    EntityList<WorldEntity> Worlds;
    EntityList<RegionEntity> Regions;
    EntityList<MapEntity> Maps;
    EntityList<LocationEntity> Locations;

    // Content editing: each adds a new entity with the next id to its list.
    std::shared_ptr<WorldEntity> AddWorld();
    std::shared_ptr<RegionEntity> AddRegion();
    std::shared_ptr<MapEntity> AddMap();
    std::shared_ptr<LocationEntity> AddLocation();

    // Lists every location under its own map; a location without a map is an error.
    void ValidateLocations();

    // The first map with this id, or none.
    std::shared_ptr<MapEntity> FindMap(std::int32_t id) const;

    // The game's own record of a map's "Metadata" object; it throws Core::ContentError on bad
    // content. Without a reader a map's metadata is left out.
    using MapMetadataReader = std::function<std::shared_ptr<BaseMapMetadata>(const nlohmann::json&)>;

    // The explicit loader. References are by ID; handler data names its kind in "Type" from
    // the fixed set this framework knows. Bad content is a Core::ContentError.
    static constexpr const char* ContentFile = "Worlds.json";
    static std::shared_ptr<WorldsGameDatabase> Load(const nlohmann::json& json, const MapMetadataReader& readMetadata = {});
    static std::shared_ptr<WorldsGameDatabase> LoadFromContent(const MapMetadataReader& readMetadata = {});
};

} // namespace Korrin::Worlds
