#pragma once

#include <memory>
#include <vector>

#include "framework/Audio/AudioClipSettings.h"
#include "framework/Audio/SoundIdentifier.h"

namespace Korrin::Audio {

// A named sound and its variants, one of which plays each time.
struct SoundData {
    std::shared_ptr<SoundIdentifier> _identifier;
    std::vector<AudioClipSettings> AudioClipsSettings;

    const std::shared_ptr<SoundIdentifier>& Identifier() const { return _identifier; }
};

} // namespace Korrin::Audio
