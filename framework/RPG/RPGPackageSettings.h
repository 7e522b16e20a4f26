#pragma once

#include "framework/RPG/GeneratedSourceCode.h"

namespace Korrin::RPG {

// The RPG content tools' settings: where the generated id classes go. The ids are the game's,
// so the game fills in its own paths.
struct RPGPackageSettings {
    static constexpr const char* AssetName = "RPGPackageSettings";

    GeneratedSourceCode TagsGeneratedSourceCode{"Korrin.RPG.Generated", "TagID", ""};
    GeneratedSourceCode AttributesGeneratedSourceCode{"Korrin.RPG.Generated", "AttributeID", ""};
    GeneratedSourceCode EffectsGeneratedSourceCode{"Korrin.RPG.Generated", "EffectID", ""};
};

} // namespace Korrin::RPG
