#pragma once

#include <memory>
#include <string>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/Worlds/BaseLocationMetadata.h"

namespace Korrin::Worlds {

class MapEntity;

class LocationEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Location";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    std::shared_ptr<BaseLocationMetadata> Metadata;
    // The owning map; held weakly since the map lists its locations too (the database owns both).
    std::weak_ptr<MapEntity> Map;
};

} // namespace Korrin::Worlds
