/*
 * Checks vector arithmetic, interpolation and comparison, mostly on a 3-4-5 triangle so that
 * lengths and directions come out as round numbers. The three-component type is covered in detail,
 * the two-component one by a short matching set and a conversion there and back.
 */
#include <gtest/gtest.h>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

using Engine::Vector2;
using Engine::Vector3;

TEST(Vector3, ArithmeticLengthAndDirections)
{
    const Vector3 v(3, 4, 0);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_EQ(v.Normalized(), Vector3(0.6f, 0.8f, 0));
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero()); // too short for a direction
    EXPECT_EQ(v * 2 - Vector3(1, 1, 1), Vector3(5, 7, -1));
    EXPECT_EQ(2 * v / 4, Vector3(1.5f, 2, 0));
    EXPECT_FLOAT_EQ(Vector3::Dot(v, Vector3::Right()), 3.0f);
    // Fixes the sign of the cross product; swapping the operands would give the opposite
    // direction.
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::Zero(), v), 5.0f);
    // The factor 2 is clamped to 1 and ends at v, while the unclamped form goes on to twice v.
    EXPECT_EQ(Vector3::Lerp(Vector3::Zero(), v, 2), v);
    EXPECT_EQ(Vector3::LerpUnclamped(Vector3::Zero(), v, 2), v * 2);
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), v, 1), Vector3(0.6f, 0.8f, 0));
    // A step of 10 is longer than the distance of 5, so it lands on the target without
    // overshooting.
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), v, 10), v);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_EQ(Vector3::Scale(v, Vector3(2, 0, 1)), Vector3(6, 0, 0));
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000001f)); // approximate
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.001f));

    const Vector2 w(3, 4);
    EXPECT_FLOAT_EQ(w.Magnitude(), 5.0f);
    EXPECT_EQ(w.Normalized(), Vector2(0.6f, 0.8f));
    EXPECT_FLOAT_EQ(Vector2::Distance(w, Vector2::Zero()), 5.0f);
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), w, 0.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector3(w).ToVector2(), w);
}
