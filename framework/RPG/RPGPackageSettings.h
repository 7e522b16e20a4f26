#pragma once

#include "framework/RPG/GeneratedSourceCode.h"

namespace Korrin::RPG {

// The RPG content tools' settings: where the generated id classes go.
struct RPGPackageSettings {
    static constexpr const char* AssetName = "RPGPackageSettings";

    GeneratedSourceCode TagsGeneratedSourceCode{"Korrin.RPG.Generated", "TagID", "framework/RPG/TagID.h"};
    GeneratedSourceCode AttributesGeneratedSourceCode{"Korrin.RPG.Generated", "AttributeID", "framework/RPG/AttributeID.h"};
    GeneratedSourceCode EffectsGeneratedSourceCode{"Korrin.RPG.Generated", "EffectID", "framework/RPG/EffectID.h"};
};

} // namespace Korrin::RPG
