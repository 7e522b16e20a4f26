#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// Colour over a 0..1 position: colour keys and alpha keys, each blended linearly between its
// neighbours and held beyond the first and last key. No keys reads white, fully opaque.
class Gradient final {
public:
    struct ColorKey {
        Engine::Color color;
        float time = 0;
    };
    struct AlphaKey {
        float alpha = 1;
        float time = 0;
    };

    Gradient() = default;
    Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);

    Color Evaluate(float time) const;
    const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }

private:
    std::vector<ColorKey> _colorKeys;
    std::vector<AlphaKey> _alphaKeys;
};

} // namespace Engine
