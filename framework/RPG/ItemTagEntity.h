/*
 * Defines a database entity for item tags that adds only its asset file prefix to the base.
 */
#pragma once

#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::RPG::Items {

class ItemTagEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "ItemTag";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }
};

} // namespace Korrin::RPG::Items
