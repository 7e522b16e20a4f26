#pragma once

#include "framework/RPG/RPGPackageSettings.h"

namespace DragRacing::Core {

// Where the game's id classes are generated from its RPG content (tools/rpg-ids writes them,
// the content test checks they are current).
struct ZorvaneRPGPackageSettings final : Korrin::RPG::RPGPackageSettings {
    ZorvaneRPGPackageSettings()
    {
        TagsGeneratedSourceCode = {"Korrin.RPG.Generated", "TagID", "game/Core/TagID.h"};
        AttributesGeneratedSourceCode = {"Korrin.RPG.Generated", "AttributeID", "game/Core/AttributeID.h"};
        EffectsGeneratedSourceCode = {"Korrin.RPG.Generated", "EffectID", "game/Core/EffectID.h"};
    }
};

} // namespace DragRacing::Core
