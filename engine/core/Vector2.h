/*
 * Provides 2D arithmetic on plain values: the binary operators return new vectors, and the
 * compound assignments store those same results. The length helpers build on SqrMagnitude, which
 * avoids the square root and so suits comparisons of length. Normalized and MoveTowards check the
 * length before they divide by it.
 */
#pragma once

#include <cmath>

#include "engine/core/Mathf.h"

namespace Engine {

// 2D float vector. == is approximate (squared distance below 1e-10), as the game expects.
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit length, or zero for a vector too short to have a direction.
    Vector2 Normalized() const
    {
        const float magnitude = Magnitude();
        // A NaN length fails this test as well and gives zero; (3, 4) has length 5 and gives (0.6,
        // 0.8).
        return magnitude > 1e-5f ? Vector2(x / magnitude, y / magnitude) : Zero();
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t)
    {
        // A t outside 0 to 1 extrapolates: from 0 to 10, t = 1.5 gives 15.
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta)
    {
        const Vector2 delta(target.x - current.x, target.y - current.y);
        const float distance = delta.Magnitude();
        // Returning the target itself prevents overshoot and a division by zero. From (0, 0) to
        // (3, 4), a step of 2 gives (1.2, 1.6) and a step of 5 the target; a negative step moves
        // away from it.
        if (distance == 0 || (maxDistanceDelta >= 0 && distance <= maxDistanceDelta))
            return target;
        return {current.x + delta.x / distance * maxDistanceDelta, current.y + delta.y / distance * maxDistanceDelta};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float d) const { return {x * d, y * d}; }
    constexpr Vector2 operator/(float d) const { return {x / d, y / d}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    friend constexpr Vector2 operator*(float d, Vector2 v) { return v * d; }

    // Not transitive: a may equal b and b equal c while a and c differ, so it is unfit for keying
    // or grouping vectors.
    constexpr bool operator==(Vector2 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
};

} // namespace Engine
