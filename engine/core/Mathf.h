#pragma once

#include <cmath>
#include <limits>

namespace Engine {

// Float helpers with the semantics the game's maths was written against.
struct Mathf final {
    static constexpr float Pi = 3.14159265358979f;
    static constexpr float Deg2Rad = Pi * 2.0f / 360.0f;
    static constexpr float Rad2Deg = 1.0f / Deg2Rad;
    // The smallest positive float (denormal), as Approximately uses it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max)
    {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to 0..1; 0 when a equals b.
    static constexpr float InverseLerp(float a, float b, float value)
    {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float MoveTowards(float current, float target, float maxDelta)
    {
        if (std::fabs(target - current) <= maxDelta)
            return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Equal within a relative tolerance of 1e-6, or a few denormals near zero.
    static bool Approximately(float a, float b)
    {
        return std::fabs(b - a) < std::fmax(0.000001f * std::fmax(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // Wraps t into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Goes up from 0 to length and back down as t grows.
    static float PingPong(float t, float length)
    {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static constexpr float SmoothStep(float from, float to, float t)
    {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Shortest difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target)
    {
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f)
            delta -= 360.0f;
        return delta;
    }

    // Critically damped spring from current towards target, taking about smoothTime seconds and
    // moving at most maxSpeed per second; velocity carries the motion between calls. The one
    // smoothing the cameras, the body suspension, the road followers and the scroll views share.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity)
    {
        smoothTime = std::fmax(0.0001f, smoothTime);
        const float omega = 2 / smoothTime;
        const float x = omega * deltaTime;
        const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
        const float maxChange = maxSpeed * smoothTime;
        const float change = Clamp(current - target, -maxChange, maxChange);
        const float goal = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * exp;
        float output = goal + (change + temp) * exp;
        // Never overshoot the real target.
        if ((target - current > 0) == (output > target)) {
            output = target;
            velocity = 0;
        }
        return output;
    }

    // Halves go to the even neighbour, as the game's rounding expects. The int forms
    // saturate at the int range and give 0 for NaN, so outside input cannot overflow them.
    static float Round(float f) { return std::nearbyint(f); }
    static int RoundToInt(float f) { return ToInt(std::nearbyint(f)); }
    static int FloorToInt(float f) { return ToInt(std::floor(f)); }
    static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

private:
    static int ToInt(float whole)
    {
        if (std::isnan(whole))
            return 0;
        if (whole >= 2147483648.0f)
            return std::numeric_limits<int>::max();
        if (whole < -2147483648.0f)
            return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }
};

} // namespace Engine
