/*
 * Keeps pixels as bytes and converts to and from float colours at the edges. A colour written and
 * read back may therefore differ slightly, by up to half of 1/255 per channel.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
std::uint8_t ToByte(float channel)
{
    // The negated test also sends NaN to 0, which a plain channel <= 0 would let through to
    // lround.
    if (!(channel > 0)) return 0;
    if (channel >= 1) return 255;
    // Rounds to the nearest byte: 0.5 gives 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(channel * 255.0f));
}
} // namespace

Texture::Texture(int width, int height)
    : _width(std::max(0, width)), _height(std::max(0, height)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0)
{
}

Color Texture::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) return Color::Clear();
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    return {_pixels[i] / 255.0f, _pixels[i + 1] / 255.0f, _pixels[i + 2] / 255.0f, _pixels[i + 3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
    _pixels[i] = ToByte(color.r);
    _pixels[i + 1] = ToByte(color.g);
    _pixels[i + 2] = ToByte(color.b);
    _pixels[i + 3] = ToByte(color.a);
    ++_version;
}

void Texture::Fill(Color color)
{
    // Going through SetPixel raises the version once per pixel, not once per fill.
    for (int y = 0; y < _height; ++y)
        for (int x = 0; x < _width; ++x) SetPixel(x, y, color);
}

} // namespace Engine
