#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/Worlds/BaseMapHandlerData.h"
#include "framework/Worlds/BaseMapMetadata.h"

namespace Korrin::Worlds {

class LocationEntity;

// A playable place; in this game, the track scene of a race.
class MapEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "Map";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    std::shared_ptr<BaseMapMetadata> Metadata;
    std::shared_ptr<BaseMapHandlerData> HandlerData;
    std::vector<std::shared_ptr<LocationEntity>> Locations;
};

} // namespace Korrin::Worlds
