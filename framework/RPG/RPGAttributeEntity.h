#pragma once

#include <string>

#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::RPG {

// A named numeric value of an actor (on the account: a counter), identified by its ID in saves.
class RPGAttributeEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGAttributes";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGAttr";

    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    bool ShowAsPercentValue = false;
    std::string ValueFormat = "{0:0.#}";
};

} // namespace Korrin::RPG
