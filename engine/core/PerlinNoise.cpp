#include "engine/core/PerlinNoise.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace Engine {

namespace {
// The lattice's permutation, shuffled once from a fixed seed and doubled so lookups never wrap.
const std::array<int, 512>& Permutation()
{
    static const std::array<int, 512> table = [] {
        std::array<int, 512> p{};
        for (int i = 0; i < 256; ++i) p[i] = i;
        Random random(1729);
        for (int i = 255; i > 0; --i) std::swap(p[i], p[random.Range(0, i + 1)]);
        for (int i = 0; i < 256; ++i) p[256 + i] = p[i];
        return p;
    }();
    return table;
}

float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

// One of eight unit-ish gradient directions, dotted with the offset from the lattice point.
float Gradient(int hash, float x, float y)
{
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}
} // namespace

float PerlinNoise::Sample(float x, float y)
{
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    const int xi = static_cast<int>(static_cast<long long>(fx) & 255), yi = static_cast<int>(static_cast<long long>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    const float bottom = Mathf::LerpUnclamped(Gradient(aa, dx, dy), Gradient(ba, dx - 1, dy), u);
    const float top = Mathf::LerpUnclamped(Gradient(ab, dx, dy - 1), Gradient(bb, dx - 1, dy - 1), u);
    // The raw value lies within about +-1; the game reads 0..1.
    return Mathf::Clamp01(0.5f + 0.5f * Mathf::LerpUnclamped(bottom, top, v));
}

} // namespace Engine
