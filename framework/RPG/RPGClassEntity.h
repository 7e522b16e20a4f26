/*
 * Adds only a tag list to its database base; characters refer to it by shared pointer, so several
 * can share one class.
 */
#pragma once

#include <string>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Classes {

// A class: the tags its members carry.
class RPGClassEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGClasses";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGClass";
    // Gives code that holds only a base reference the prefix of the actual type.
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    RPGTagList Tags;
};

} // namespace Korrin::RPG::Classes
