/*
 * Declares a content record that adds one tag list to the database entity base, plus the folder
 * and prefix used for its asset.
 */
#pragma once

#include <string>

#include "framework/Core/GameDatabaseEntity.h"
#include "framework/RPG/RPGEffectEntity.h"

namespace Korrin::RPG::Races {

// A race: the tags its members carry.
class RPGRaceEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGRaces";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGRace";
    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }

    RPGTagList Tags;
};

} // namespace Korrin::RPG::Races
