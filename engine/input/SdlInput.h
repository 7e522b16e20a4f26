#pragma once

#include <functional>
#include <set>

#include <SDL2/SDL.h>

#include "engine/core/ScopedSubscription.h"
#include "engine/core/Vector2.h"
#include "engine/input/Clipboard.h"

namespace Engine {

class Runtime;

// Desktop input: at the start of every frame it drains SDL's events into the UI input (mouse as
// pointer -1, one pointer per finger, keys, typed text), the named actions (keyboard defaults:
// Up/W throttle, Right/E shift up, Left/Q shift down, Space/N nitro, Escape/Backspace back;
// Backspace is not back while a text field takes typing) and the application: focus
// lost/gained, minimise as pause, and a close request as quit.
class SdlInput final {
public:
    explicit SdlInput(Runtime& runtime);

    // Window points and normalised touch positions to screen pixels (set by the window).
    std::function<Vector2(float, float)> ToScreen = [](float x, float y) { return Vector2(x, y); };
    std::function<Vector2(float, float)> TouchToScreen = [](float x, float y) { return Vector2(x, y); };
    // Every event also goes here first (the window's resize handling).
    std::function<void(const SDL_Event&)> OnEvent;

    // One event, as the frame's drain hands it over (public for tests).
    void Handle(const SDL_Event& event);

private:
    void Poll();
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindow(const SDL_WindowEvent& window);

    Runtime& _runtime;
    ScopedSubscription _onFrame;
    std::set<SDL_Keycode> _held;
    bool _paused = false;
};

// The SDL clipboard.
class SdlClipboard final : public IClipboard {
public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
};

} // namespace Engine
