/*
 * Pins down the conventions of the quaternion maths: angles are in degrees, products apply their
 * right operand first, and Euler turns come in a fixed axis order. The first test ties those
 * conventions to known directions, and the other two build on them to check decomposition,
 * inversion, aiming and stepping. Rotated vectors are compared within a tolerance, while
 * quaternions go through their own equality operator.
 */
#include <gtest/gtest.h>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

using Engine::Quaternion;
using Engine::Vector3;

namespace {

// Sines and cosines leave rounding errors, so a component that should be exactly 0 or 1 gets 1e-4
// of slack.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

} // namespace

TEST(Quaternion, EulerTurnsZThenXThenY)
{
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // z first, then x, then y: right -> up (z 90) -> forward (x 90) -> right (y 90).
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right());
    // The rightmost factor acts first, so this product spells out z, x, y as three single-axis
    // turns.
    EXPECT_EQ(Quaternion::Euler(30, 40, 50), Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Up()), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, EulerAnglesRoundTrip)
{
    // With x at 90 or 270 the forward axis is vertical, and there y and z turn about the same
    // line, so many angle triples describe one rotation.
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 180, 5}, {80, 270, 300}, {270, 45, 0}, {90, 30, 0}};
    for (const Vector3& angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 back = q.EulerAngles();
        // The rotations are compared, not the angles, because a pole may come back as a different
        // triple.
        EXPECT_EQ(Quaternion::Euler(back), q) << angles.x << ' ' << angles.y << ' ' << angles.z;
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.y, 360.0f);
    }
    ExpectNear(Quaternion::Euler(10, 20, 30).EulerAngles(), Vector3(10, 20, 30));
    ExpectNear(Quaternion::Euler(-10, 0, 0).EulerAngles(), Vector3(350, 0, 0));
}

TEST(Quaternion, InverseLookRotationAndRotateTowards)
{
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));

    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Up(), Vector3::Up());
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());

    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), to), 90.0f, 1e-3f);
    const Quaternion step = Quaternion::RotateTowards(Quaternion::Identity(), to, 30);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), step), 30.0f, 1e-3f);
    // A step of 180 exceeds the 90 degrees left, so it must stop at the target.
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), to, 180), to);
    EXPECT_EQ(Quaternion::Slerp(Quaternion::Identity(), to, 0.5f), Quaternion::Euler(0, 45, 0));
}
