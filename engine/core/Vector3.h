/*
 * Provides 3D arithmetic on plain values, with the products needed for directions: Dot, Cross,
 * Reflect and Angle. The binary operators return new vectors, and the compound assignments store
 * those same results. Normalized, MoveTowards and Angle check for a vanishing length before they
 * divide, so they return a defined value for zero vectors.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace Engine {

// 3D float vector (y up, z forward). == is approximate (squared distance below 1e-10), as
// the game expects.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Explicit, so a 2D vector doesn't turn into a 3D one unnoticed; ToVector2 goes the other way
    // and drops z.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    constexpr Vector2 ToVector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a vector too short to have a direction.
    Vector3 Normalized() const
    {
        const float magnitude = Magnitude();
        // A NaN length also fails this test and gives zero.
        return magnitude > 1e-5f ? Vector3(x / magnitude, y / magnitude, z / magnitude) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(Vector3 a, Vector3 b)
    {
        // The order of the arguments sets the sign: Cross(Up, Forward) is Right, and swapping them
        // gives Left. Parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude(); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t)
    {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta)
    {
        const Vector3 delta(target.x - current.x, target.y - current.y, target.z - current.z);
        const float distance = delta.Magnitude();
        // The target is returned exactly once it is within reach. The negative case is kept out of
        // that test because a negative step moves away from the target.
        if (distance == 0 || (maxDistanceDelta >= 0 && distance <= maxDistanceDelta))
            return target;
        // The share of the way to cover: for a delta of (0, 3, 4) and a step of 1, k is 0.2 and
        // the move is (0, 0.6, 0.8).
        const float k = maxDistanceDelta / distance;
        return {current.x + delta.x * k, current.y + delta.y * k, current.z + delta.z * k};
    }
    // Reflects a direction off the plane with this (unit) normal: d - 2(n.d)n.
    static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal)
    {
        // Direction (1, -1, 0) on normal (0, 1, 0) has dot -1, so k is 2 and the result is (1, 1,
        // 0). A longer normal would distort the result, since its length enters twice.
        const float k = -2.0f * Dot(normal, direction);
        return {direction.x + k * normal.x, direction.y + k * normal.y, direction.z + k * normal.z};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Angle between two directions in degrees, 0 when either is too short.
    static float Angle(Vector3 from, Vector3 to)
    {
        const float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f)
            return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN, hence the clamp. The result lies between 0 and 180 and doesn't tell the side of the
        // turn.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float d) const { return {x * d, y * d, z * d}; }
    constexpr Vector3 operator/(float d) const { return {x / d, y / d, z / d}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float d) { return *this = *this * d; }
    constexpr Vector3& operator/=(float d) { return *this = *this / d; }
    friend constexpr Vector3 operator*(float d, Vector3 v) { return v * d; }

    constexpr bool operator==(Vector3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

} // namespace Engine
