/*
 * Groups regions into one world record of the worlds database.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/Worlds/BaseWorldMetadata.h"

namespace Korrin::Worlds {

class RegionEntity;

class WorldEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "World";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    std::shared_ptr<BaseWorldMetadata> Metadata;
    // Shares ownership with the database's own region list; the JSON loader links these after
    // reading both lists.
    std::vector<std::shared_ptr<RegionEntity>> Regions;
};

} // namespace Korrin::Worlds
