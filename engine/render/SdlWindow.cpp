/*
 * Opens an SDL window and shows the game's picture in it at a set aspect. UpdateViewport fits that
 * picture inside the renderer's output and passes its size to Screen; it runs on opening, on
 * window events and before each draw. Drawing, pointer conversion and read-back all use the
 * resulting _viewport, which is in output pixels with y down, while screen coordinates run y up
 * from the picture's bottom-left corner.
 */
#include "engine/render/SdlWindow.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlPainter.h"

namespace Engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height)
{
    // Ctrl+C and SIGTERM stay with the application, which quits through pause so the save runs.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        Log::Warning(std::string("No window: ") + SDL_GetError());
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_StartTextInput();
    auto opened = std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
    opened->UpdateViewport();
    return opened;
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer)
    : _window(window), _renderer(renderer), _painter(std::make_unique<SdlPainter>(renderer))
{
}

SdlWindow::~SdlWindow()
{
    // The painter's textures belong to the renderer, so they go before it, and the renderer before
    // its window.
    _painter.reset();
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::UpdateViewport()
{
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    if (_minimised || w <= 0 || h <= 0) {
        Screen::SetSize(0, 0);
        return;
    }
    // The largest picture of the game's aspect that fits, centred: bars fill the rest.
    int pw = w, ph = static_cast<int>(std::lround(w / Aspect));
    // An output of 2000x900 would need a height of 1125, so the height stays 900, the width
    // becomes 1600 and each side bar is 200 wide.
    if (ph > h) {
        ph = h;
        pw = static_cast<int>(std::lround(h * Aspect));
    }
    _viewport = {(w - pw) / 2, (h - ph) / 2, pw, ph};
    // Compared with Screen rather than the old _viewport: minimising zeroes Screen but leaves
    // _viewport alone, so a window restored at the same size still gets its size back.
    if (Screen::Current().Width != pw || Screen::Current().Height != ph) Screen::SetSize(pw, ph);
}

void SdlWindow::HandleEvent(const SDL_Event& event)
{
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: _minimised = false; break;
    default: break;
    }
    UpdateViewport();
}

void SdlWindow::Present(const DrawList& list)
{
    Draw(list);
    SDL_RenderPresent(_renderer);
}

void SdlWindow::Draw(const DrawList& list)
{
    UpdateViewport();
    if (_minimised || _viewport.w <= 0 || _viewport.h <= 0) return;
    SDL_RenderSetViewport(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderSetViewport(_renderer, &_viewport);
    // SDL_RenderClear ignores the viewport, so the colour passed here covers the bars too.
    _painter->Draw(list, _viewport.w, _viewport.h, Color::Black());
}

Vector2 SdlWindow::ToScreen(float x, float y) const
{
    int ww = 1, wh = 1, dw = 1, dh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    SDL_GetRendererOutputSize(_renderer, &dw, &dh);
    const float px = x * static_cast<float>(dw) / static_cast<float>(std::max(1, ww));
    const float py = y * static_cast<float>(dh) / static_cast<float>(std::max(1, wh));
    // Window 1280x720 with an output of 2560x1440 and no bars: (100, 50) becomes pixel (200, 100),
    // then (200, 1340) with y up. Points in the bars give values outside the picture.
    return {px - static_cast<float>(_viewport.x), static_cast<float>(_viewport.y + _viewport.h) - py};
}

Vector2 SdlWindow::TouchToScreen(float x, float y) const
{
    int ww = 1, wh = 1;
    SDL_GetWindowSize(_window, &ww, &wh);
    return ToScreen(x * static_cast<float>(ww), y * static_cast<float>(wh));
}

std::shared_ptr<Texture> SdlWindow::ReadPixels() const
{
    auto texture = std::make_shared<Texture>(_viewport.w, _viewport.h);
    std::vector<std::uint8_t> rows(static_cast<size_t>(_viewport.w) * static_cast<size_t>(_viewport.h) * 4);
    // The rectangle to read is in whole-output pixels, so the viewport is widened first; the next
    // Draw narrows it again.
    SDL_RenderSetViewport(_renderer, nullptr);
    if (SDL_RenderReadPixels(_renderer, &_viewport, SDL_PIXELFORMAT_RGBA32, rows.data(), _viewport.w * 4) != 0) return nullptr;
    auto& pixels = texture->MutablePixels();
    const size_t row = static_cast<size_t>(_viewport.w) * 4;
    for (int y = 0; y < _viewport.h; ++y)
        std::memcpy(pixels.data() + static_cast<size_t>(_viewport.h - 1 - y) * row, rows.data() + static_cast<size_t>(y) * row, row);
    return texture;
}

} // namespace Engine
