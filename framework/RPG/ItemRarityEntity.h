/*
 * Defines a database entity for item rarity, which adds a display colour to the common entity and
 * supplies the asset file prefix.
 */
#pragma once

#include <array>

#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::RPG::Items {

class ItemRarityEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "ItemRarity";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    // Starts as opaque white, so an entity whose colour is not set leaves tinted graphics
    // unchanged.
    std::array<float, 4> Color{1, 1, 1, 1}; // RGBA
};

} // namespace Korrin::RPG::Items
