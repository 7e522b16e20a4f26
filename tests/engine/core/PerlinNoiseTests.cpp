/*
 * Samples PerlinNoise along a line of points to check its range, repeatability and smoothness,
 * then checks that Gradient blends colour keys and alpha keys independently, each list with its
 * own times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Gradient.h"
#include "engine/core/PerlinNoise.h"

using namespace Engine;

TEST(PerlinNoise, IsSmoothInRangeAndRepeatable)
{
    // Each starts at the opposite end of the range, so the first sample replaces both.
    float low = 1, high = 0;
    for (int i = 0; i < 2000; ++i) {
        // x begins at -20, which covers negative coordinates too.
        const float x = i * 0.037f - 20, y = i * 0.011f;
        const float v = PerlinNoise::Sample(x, y);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 1);
        low = std::min(low, v), high = std::max(high, v);
        EXPECT_EQ(v, PerlinNoise::Sample(x, y));
        EXPECT_LT(std::fabs(PerlinNoise::Sample(x + 0.001f, y) - v), 0.01f);  // continuous
    }
    EXPECT_LT(low, 0.3f);  // it really varies
    EXPECT_GT(high, 0.7f);
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(3, 5), 0.5f);  // lattice points are 0.5
    EXPECT_NE(PerlinNoise::Sample(3.5f, 5.5f), PerlinNoise::Sample(4.5f, 5.5f));
}

TEST(Gradient, BlendsColourAndAlphaKeysAndHoldsBeyondThem)
{
    const Gradient g({{Color(0, 0, 1), 0.25f}, {Color(1, 0, 0), 0.75f}}, {{1, 0}, {0, 1}});
    // Blue holds before its key at 0.25, while alpha has a key right at 0.
    EXPECT_EQ(g.Evaluate(0), Color(0, 0, 1, 1));
    EXPECT_EQ(g.Evaluate(1), Color(1, 0, 0, 0));
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    // A gradient without keys gives white.
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
}
