#pragma once

#include <string>

namespace Engine {

// What an AnimationPlayer plays: a named clip of a length, looping or not. There is no skeletal
// data; the stand-in keeps only what gameplay code reads.
struct ClipTransition {
    std::string Name;
    float Length = 1;
    bool Loop = true;
};

} // namespace Engine
