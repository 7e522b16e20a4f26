#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace Engine {

// An RGBA8 image in memory. Row 0 is the bottom row and x grows to the right, so pixel
// coordinates match screen and world coordinates (y up); backends flip rows when they upload.
// Version grows on every change, so a backend knows when to upload again.
class Texture final {
public:
    Texture() = default;
    Texture(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::uint64_t Version() const { return _version; }

    // Four bytes (r, g, b, a) per pixel, row by row from the bottom.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::vector<std::uint8_t>& MutablePixels() { ++_version; return _pixels; }

    // Out-of-range reads give clear, out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

private:
    int _width = 0;
    int _height = 0;
    std::uint64_t _version = 1;
    std::vector<std::uint8_t> _pixels;
};

} // namespace Engine
