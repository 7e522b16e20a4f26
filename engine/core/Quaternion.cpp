/*
 * Builds rotations from Euler angles, an axis or a view direction, blends between them, and reads
 * Euler angles back. Angles are in degrees at the interface and halved radians inside. Euler and
 * EulerAngles must agree on one order of axes, so a change to either needs the matching change in
 * the other. RotateTowards rests on Angle and SlerpUnclamped, and degenerate input mostly falls
 * back to Identity.
 */
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Maps radians to degrees in [0, 360): -pi/2 becomes -90, then 270.
float WrapDegrees(double radians)
{
    double degrees = radians * (180.0 / 3.14159265358979323846);
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0)
        degrees += 360.0;
    const float result = static_cast<float>(degrees);
    // Narrowing to float can round a value just under 360 up to it, and fmod can leave -0; both
    // become plain 0.
    return result >= 360.0f || result == 0.0f ? 0.0f : result;
}

Quaternion FromColumns(Vector3 right, Vector3 up, Vector3 forward)
{
    // Rotation matrix with these columns, to a quaternion (Shepperd's method).
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    // For a rotation the trace is 4w² - 1, so a positive one means w is beyond a half and can be
    // divided by. Otherwise the largest diagonal entry picks the component to divide by, and s is
    // four times it. A half turn about x has diagonal 1, -1, -1: s is 4 and x is 1.
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

} // namespace

Quaternion Quaternion::Euler(float x, float y, float z)
{
    const double hx = x * Mathf::Deg2Rad * 0.5, hy = y * Mathf::Deg2Rad * 0.5, hz = z * Mathf::Deg2Rad * 0.5;
    const Quaternion qx(static_cast<float>(std::sin(hx)), 0, 0, static_cast<float>(std::cos(hx)));
    const Quaternion qy(0, static_cast<float>(std::sin(hy)), 0, static_cast<float>(std::cos(hy)));
    const Quaternion qz(0, 0, static_cast<float>(std::sin(hz)), static_cast<float>(std::cos(hz)));
    // The right factor acts first: roll about z, then pitch about x, then yaw about y.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis)
{
    const float magnitude = axis.Magnitude();
    if (magnitude < 1e-6f)
        return Identity();
    const Vector3 unit = axis / magnitude;
    const double half = angle * Mathf::Deg2Rad * 0.5;
    const float s = static_cast<float>(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up)
{
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0)
        return Identity();
    Vector3 right = Vector3::Cross(up, f).Normalized();
    if (right.SqrMagnitude() == 0) {
        // Looking along up: any right-angled up will do; take the one nearest the world's.
        right = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
    }
    // Up is rebuilt from the other two, so the caller's up only sets the roll and needn't be
    // perpendicular to forward.
    return FromColumns(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::Inverse(Quaternion q)
{
    const float norm = Dot(q, q);
    if (norm == 0)
        return Identity();
    // Dividing by the squared length makes this hold for non-unit input too: (0, 0, 0, 2) gives w
    // = 2/4 = 0.5.
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

float Quaternion::Angle(Quaternion a, Quaternion b)
{
    // q and -q are the same rotation, so the sign is dropped and the angle stays within 180. The
    // cap keeps rounding from pushing acos out of its domain.
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles below about 0.16 degrees read as 0, which makes RotateTowards land exactly on its
    // target.
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t)
{
    float dot = Dot(a, b);
    if (dot < 0) { // the short way round
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1 - t;
    float wb = t;
    // Near-equal rotations keep the linear weights, as sinTheta would approach zero. For a 90
    // degree turn at t = 0.5, theta is 45 degrees and both weights are 0.383/0.707 = 0.541.
    if (dot < 0.9995f) {
        const float theta = std::acos(dot);
        const float sinTheta = std::sin(theta);
        wa = std::sin((1 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta)
{
    const float angle = Angle(from, to);
    if (angle == 0)
        return to;
    // With 90 degrees left and a limit of 30, t is 1/3; the cap at 1 prevents overshoot.
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const
{
    const double qx = x, qy = y, qz = z, qw = w;
    const double m00 = 1 - 2 * (qy * qy + qz * qz);
    const double m02 = 2 * (qx * qz + qy * qw);
    const double m10 = 2 * (qx * qy + qz * qw);
    const double m11 = 1 - 2 * (qx * qx + qz * qz);
    const double m12 = 2 * (qy * qz - qx * qw);
    const double m20 = 2 * (qx * qz - qy * qw);
    const double m22 = 1 - 2 * (qx * qx + qy * qy);
    // Rounding can carry the entry slightly past 1, where asin gives NaN. Pitch comes from asin,
    // so it reads as 0 to 90 or 270 to 360: -30 comes back as 330.
    const double sinX = std::clamp(-m12, -1.0, 1.0);
    // Here cos of the pitch is almost 0, and so are all four entries the general case feeds to
    // atan2.
    if (std::fabs(sinX) > 0.9999995) {
        // Looking straight up or down: yaw and roll turn about the same axis; keep it all in yaw.
        return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
    }
    return {WrapDegrees(std::asin(sinX)), WrapDegrees(std::atan2(m02, m22)), WrapDegrees(std::atan2(m10, m11))};
}

Quaternion Quaternion::Normalized() const
{
    const float magnitude = std::sqrt(Dot(*this, *this));
    // Too short to hold a direction; dividing would magnify noise or give NaN.
    if (magnitude < 1e-6f)
        return Identity();
    return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

} // namespace Engine
