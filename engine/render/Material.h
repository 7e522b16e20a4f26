#pragma once

#include <string>

#include "engine/core/Color.h"

namespace Engine {

// The stand-in for a render material: a name and the tint it lays over what is drawn with it.
// There are no shaders; swapping materials changes the drawn colour and nothing else.
struct Material {
    std::string Name;
    Color Tint = Color::White();
};

} // namespace Engine
