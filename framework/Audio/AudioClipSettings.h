#pragma once

#include "framework/Core/AssetReference.h"

namespace Korrin::Audio {

// One variant of a sound: its clip and the volume it plays at.
struct AudioClipSettings {
    AssetUtils::AssetReference Clip;
    float Volume = 1;
};

} // namespace Korrin::Audio
