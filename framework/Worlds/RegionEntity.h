/*
 * Groups maps into one region record of the worlds database.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/Worlds/BaseRegionMetadata.h"

namespace Korrin::Worlds {

class MapEntity;

class RegionEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Region";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    std::shared_ptr<BaseRegionMetadata> Metadata;
    // The JSON loader fills this from ids after the maps are read, in the record's order.
    std::vector<std::shared_ptr<MapEntity>> Maps;
};

} // namespace Korrin::Worlds
