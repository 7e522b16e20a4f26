/*
 * Tests the Mathf helpers for clamping, interpolation, wrapping, rounding to int and damped
 * motion, mostly by single values at the edges of their rules. SmoothDamp needs more: it carries
 * its speed from call to call in a variable the caller owns, so it is run frame by frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/core/Mathf.h"

using Engine::Mathf;

TEST(Mathf, ClampingAndInterpolation)
{
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-2, 0, 3), 0);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // Lerp cuts the fraction 2 down to 1 and stops at 20; LerpUnclamped goes on to 10 + 2 * 10 =
    // 30.
    EXPECT_EQ(Mathf::Lerp(10, 20, 2), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30.0f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10, 20, 25), 1.0f);
    // Equal ends would mean a division by zero, so the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    // Only 1 is left, less than the step of 3, so it lands on the target.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2), 10.0f);
}

TEST(Mathf, WrappingSignAndComparison)
{
    EXPECT_FLOAT_EQ(Mathf::Repeat(25.0f, 24.0f), 1.0f);
    // std::fmod would give -1 here; Repeat wraps up to -1 + 24 = 23.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 24.0f), 23.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // One full trip there and back is 4, and the remaining 1 is on the way up.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    // The short way across zero, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20.0f);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.5f), -1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, Mathf::Pi);
    EXPECT_FLOAT_EQ(Mathf::Pi * Mathf::Rad2Deg, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(Mathf, RoundsHalvesToEvenAndSaturates)
{
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-2.5f), -2);
    EXPECT_EQ(Mathf::Round(0.5f), 0.0f);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // Casting a float outside int's range is undefined in C++, so large values stop at the limits
    // and NaN becomes 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershootAndHonoursTheSpeedLimit)
{
    float velocity = 0, x = 0;
    // Thirty frames of 1/60 s, with velocity handed on from one to the next.
    for (int i = 0; i < 30; ++i) x = Mathf::SmoothDamp(x, 10, velocity, 0.15f, 1 / 60.0f);
    EXPECT_GT(x, 9.0f);  // about 0.5 s is several smooth times
    EXPECT_LE(x, 10.0f);
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 10, velocity, 0.15f, 1 / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10, 1e-3);

    velocity = 0;
    const float limited = Mathf::SmoothDamp(0, 100, velocity, 1, 0.1f, 5);
    EXPECT_LE(limited, 0.5f + 1e-4f);  // at most 5 per second for 0.1 s
    EXPECT_GT(limited, 0);
    velocity = 0;
    // Already at the target and at rest, so it stays exactly there.
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.2f, 0.016f), 3);
    EXPECT_EQ(Mathf::SmoothDamp(2, 7, velocity, 0.2f, 0), 2);  // no time, no move
}
