/*
 * Draws a list into an SDL surface in memory and copies the result into a Texture, flipping the
 * rows. Prepare keeps the surface, renderer and painter between draws and rebuilds all three
 * through Release when the target's size changes.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SdlPainter.h"

namespace Engine {

SoftwareRasterizer::SoftwareRasterizer() = default;
SoftwareRasterizer::~SoftwareRasterizer() { Release(); }

void SoftwareRasterizer::Release()
{
    // The painter uses the renderer and the renderer uses the surface, so they go in this order.
    _painter.reset();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
    _renderer = nullptr;
    _surface = nullptr;
}

bool SoftwareRasterizer::Prepare(int width, int height)
{
    // A failed build releases everything, so a surface here means the renderer exists too.
    if (_surface && _surface->w == width && _surface->h == height) return true;
    Release();
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface) _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (!_renderer) {
        Log::Error(std::string("Can't draw in software: ") + SDL_GetError());
        Release();
        return false;
    }
    _painter = std::make_unique<SdlPainter>(_renderer);
    return true;
}

bool SoftwareRasterizer::Draw(const DrawList& list, Texture& target, Color clear)
{
    if (target.Width() <= 0 || target.Height() <= 0 || !Prepare(target.Width(), target.Height())) return false;
    _painter->Draw(list, target.Width(), target.Height(), clear);
    // SDL may still hold batched draws; they must reach the surface before its memory is read.
    SDL_RenderFlush(_renderer);
    // The surface runs top-down, the texture bottom-up.
    auto& pixels = target.MutablePixels();
    const size_t row = static_cast<size_t>(target.Width()) * 4;
    const auto* source = static_cast<const std::uint8_t*>(_surface->pixels);
    // Surface rows may be padded, so the source steps by pitch and the target by its packed row.
    for (int y = 0; y < target.Height(); ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(target.Height() - 1 - y) * row,
                    source + static_cast<size_t>(y) * static_cast<size_t>(_surface->pitch), row);
    return true;
}

} // namespace Engine
