#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class SdlPainter;

// Draws a draw list into a texture on the CPU, with SDL's software renderer and the same
// painter as the window: screenshots, headless frames and render targets.
class SoftwareRasterizer final {
public:
    SoftwareRasterizer();
    ~SoftwareRasterizer();
    SoftwareRasterizer(const SoftwareRasterizer&) = delete;
    SoftwareRasterizer& operator=(const SoftwareRasterizer&) = delete;

    // Fills target (at its own size) with clear, then the list. False when SDL can't draw.
    bool Draw(const DrawList& list, Texture& target, Color clear = Color::Black());

private:
    bool Prepare(int width, int height);
    void Release();

    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::unique_ptr<SdlPainter> _painter;
};

} // namespace Engine
