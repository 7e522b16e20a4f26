#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// A sprite-frame animation: frames shown one after another at a fixed rate, looping or holding
// the last one, with named events fired as their frame is reached.
struct AnimationClip {
    struct NamedEvent {
        int Frame = 0;
        std::string Name;
    };

    std::string Name;
    std::vector<std::shared_ptr<Sprite>> Frames;
    float FramesPerSecond = 12;
    bool Loop = true;
    std::vector<NamedEvent> Events;

    float Length() const { return FramesPerSecond > 0 ? static_cast<float>(Frames.size()) / FramesPerSecond : 0; }
};

} // namespace Engine
