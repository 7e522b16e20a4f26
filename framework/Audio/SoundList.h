/*
 * Holds the sounds that a SoundPlayer plays by identifier or index.
 */
#pragma once

#include <vector>

#include "framework/Audio/SoundData.h"

namespace Korrin::Audio {

struct SoundList {
    std::vector<SoundData> Sounds;
};

} // namespace Korrin::Audio
