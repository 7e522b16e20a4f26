#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/core/Color.h"

namespace Engine {

// The stand-in for a render material: a name and the tint it lays over what is drawn with it.
// There are no shaders; swapping materials changes the drawn colour and nothing else.
struct Material {
    std::string Name;
    Color Tint = Color::White();
    // Named parameters a drawing reads (a tutorial hole's centre and radius, say).
    std::map<std::string, std::array<float, 4>> Vectors = {};
    std::map<std::string, float> Floats = {};

    void SetVector(const std::string& name, std::array<float, 4> value) { Vectors[name] = value; }
    void SetFloat(const std::string& name, float value) { Floats[name] = value; }
};

} // namespace Engine
