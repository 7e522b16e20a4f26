/*
 * Holds a colour as four floats, opaque white by default, stored without clamping.
 */
#pragma once

namespace Engine {

// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Compares channels exactly, so a rounding difference makes two colours unequal, and Clear
    // differs from Black by alpha alone.
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
