#pragma once

#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"

namespace Engine {

class SdlPainter;

// The desktop window: resizable, high-DPI, vsync. The game's picture keeps its aspect and is
// letterboxed inside the window; the screen size the game sees is that picture's size in
// pixels, and 0x0 while the window is minimised.
class SdlWindow final {
public:
    // None (with a logged reason) when no window can be opened.
    static std::unique_ptr<SdlWindow> Open(const std::string& title, int width = 1280, int height = 720);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Window events: resize, minimise, restore; updates the screen size.
    void HandleEvent(const SDL_Event& event);
    // Draw paints the list into the back buffer; Present also shows it.
    void Draw(const DrawList& list);
    void Present(const DrawList& list);
    // Window coordinates (points, y down) to screen pixels (y up, inside the picture).
    Vector2 ToScreen(float x, float y) const;
    // Normalised touch coordinates (0..1 of the window, y down) to screen pixels.
    Vector2 TouchToScreen(float x, float y) const;
    // The picture's pixels in the back buffer, read back after Draw (tests).
    std::shared_ptr<Texture> ReadPixels() const;

    float Aspect = 16.0f / 9.0f;

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void UpdateViewport();

    SDL_Window* _window;
    SDL_Renderer* _renderer;
    std::unique_ptr<SdlPainter> _painter;
    SDL_Rect _viewport{0, 0, 1280, 720};  // the picture inside the drawable, y down
    bool _minimised = false;
};

} // namespace Engine
