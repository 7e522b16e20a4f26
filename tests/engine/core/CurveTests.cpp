/*
 * Tests Curve, which runs a cubic through keys sorted by time: its values between keys, its
 * clamping outside them and the rules for adding keys. A key's fourth argument is the slope with
 * which the curve leaves it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Curve.h"

using Engine::Curve;
using Key = Engine::Curve::Keyframe;

TEST(Curve, HermiteBetweenKeysUsesTheirTangents)
{
    const Curve flat{Key(0, 0), Key(1, 1)}; // zero tangents: ease in and out
    EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
    // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f); // 3s^2 - 2s^3

    const Curve line = Curve::Linear(0, 0, 2, 4); // tangents equal to the slope
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);

    // Tangents are per unit of time, scaled by the segment's length.
    const Curve steep{Key(0, 0, 0, 4), Key(2, 0, 0, 0)};
    EXPECT_FLOAT_EQ(steep.Evaluate(1.0f), 1.0f); // h10(0.5) * dt * m0 = 0.125 * 2 * 4

    const Curve torque{Key(1000, 120), Key(2000, 170), Key(3500, 210), Key(5000, 230), Key(6000, 225), Key(6800, 200)};
    // Halfway between 1000 and 2000 flat tangents give the mean, (120 + 170) / 2 = 145.
    EXPECT_FLOAT_EQ(torque.Evaluate(1500), 145.0f);
    EXPECT_FLOAT_EQ(torque.Evaluate(5000), 230.0f);
    for (float rpm = 1000; rpm <= 6800; rpm += 50) { // flat tangents never overshoot a segment
        const float t = torque.Evaluate(rpm);
        ASSERT_GE(t, 120.0f);
        ASSERT_LE(t, 230.0f);
    }
}

TEST(Curve, ClampsOutsideTheKeys)
{
    const Curve curve{Key(1, 10), Key(3, 30)};
    EXPECT_EQ(curve.Evaluate(-100), 10.0f);
    EXPECT_EQ(curve.Evaluate(1), 10.0f);
    EXPECT_EQ(curve.Evaluate(3), 30.0f);
    EXPECT_EQ(curve.Evaluate(1e30f), 30.0f);
    // Without keys the result is 0; a single key holds its value on both sides.
    EXPECT_EQ(Curve().Evaluate(5), 0.0f);
    EXPECT_EQ(Curve{Key(2, 7)}.Evaluate(-1), 7.0f);
    EXPECT_EQ(Curve{Key(2, 7)}.Evaluate(9), 7.0f);
    // NaN isn't clamped to an end value but comes back as NaN.
    EXPECT_TRUE(std::isnan(curve.Evaluate(NAN)));
}

TEST(Curve, KeysStaySortedAndUniqueInTime)
{
    // Out of order, with a repeated time and a NaN time: only the keys at 0 and 2 remain.
    Curve curve{Key(2, 20), Key(0, 0), Key(2, 99), Key(NAN, 5)};
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].value, 20.0f); // the first key at a time wins

    // AddKey returns the index where the key landed, or -1 if its time is taken or not finite.
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_EQ(curve.AddKey(1, 11), -1);
    EXPECT_EQ(curve.AddKey(Key(INFINITY, 1)), -1);
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 10.0f);
}

TEST(Curve, InfiniteTangentHoldsTheValue)
{
    // An infinite slope can't go through the cubic, so the segment becomes a step: 1 holds until
    // time 1, where 5 takes over.
    const Curve stepped{Key(0, 1, 0, std::numeric_limits<float>::infinity()), Key(1, 5)};
    EXPECT_EQ(stepped.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 5.0f);
}
