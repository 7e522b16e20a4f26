#pragma once

#include <cstdint>

namespace Engine {

// An RGBA colour with 8 bits per channel, as pixels are stored.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}

    constexpr bool operator==(const Color32&) const = default;
};

} // namespace Engine
