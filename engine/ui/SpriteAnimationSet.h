#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// One named animation: its frames shown one after another.
struct SpriteAnimationClip {
    std::vector<std::shared_ptr<Sprite>> Frames;
    float FramesPerSecond = 4;
    bool Loop = false;
};

// The clips an image animator plays: the default clip runs whenever nothing else does, and a
// trigger named like a clip plays that clip once before going back to the default.
struct SpriteAnimationSet {
    std::string Name;
    std::string DefaultClip = "Idle";
    std::map<std::string, SpriteAnimationClip> Clips;
};

} // namespace Engine
