#pragma once

namespace Engine {

// Two-dimensional gradient noise in 0..1, smooth and the same on every machine: the road's
// waves and the neon's wobble read it. Whole-number points give 0.5.
struct PerlinNoise final {
    static float Sample(float x, float y);
};

} // namespace Engine
