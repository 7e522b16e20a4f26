#pragma once

#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::RPG {

// A gameplay tag, a node of the tag tree (Packs.Cars.TierD is TierD below Cars below Packs).
// Links between tags do not own: the database owns every tag, and content may even hold a
// parent cycle.
class RPGTagEntity final : public Core::GameDatabaseEntity {
public:
    static constexpr const char* ASSET_FOLDER = "RPGTags";
    static constexpr const char* ASSET_FILE_NAME_PREFIX = "RPGTag";

    std::string AssetFileNamePrefix() const override { return ASSET_FILE_NAME_PREFIX; }
    // The id-class generator names the tag's constant after its path.
    std::string ClassName() const override { return TagPath; }
    void OnNameChanged() override {}

    // The names from the root down to this tag, joined by "."; a parent cycle stops the walk
    // at the first tag met twice.
    std::string ComputePath() const;

    std::string TagPath;
    RPGTagEntity* ParentTag = nullptr;
    std::vector<RPGTagEntity*> ChildTags; // for the content editor only
};

} // namespace Korrin::RPG
