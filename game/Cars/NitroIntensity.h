#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Vector2.h"

namespace DragRacing {

// How hard nitro shows, 0..1, from the car's speed and acceleration: the two nitro ghosts read it.
struct NitroIntensity final {
    static float Of(float vel, float accel, Engine::Vector2 speedRange, Engine::Vector2 accelRange, float speedWeight, float accelWeight)
    {
        const float s = Fraction(std::fabs(vel), speedRange);
        const float a = Fraction(std::max(accel, 0.0f), accelRange);
        return std::clamp(speedWeight * s + accelWeight * a, 0.0f, 1.0f);
    }

private:
    // An empty range counts nothing.
    static float Fraction(float value, Engine::Vector2 range)
    {
        const float span = range.y - range.x;
        return span > 0 ? std::clamp((value - range.x) / span, 0.0f, 1.0f) : 0.0f;
    }
};

} // namespace DragRacing
