/*
 * Drains SDL's event queue at the start of a frame and sorts it three ways: pointers, keys and
 * text go to UiInput, mapped keys press or release named actions, and window events reach the
 * runtime as focus, pause or quit. A key can go two of these ways at once, since it is added to
 * the UI keys before an action is looked up. _held remembers which keys pressed an action, so that
 * two keys of one action count as one press and a release is passed on only for a press made here.
 */
#include "engine/input/SdlInput.h"

#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/input/InputActions.h"
#include "engine/input/UiInput.h"

namespace Engine {

namespace {
// An empty name means the key drives no action; HandleKey checks for it before it calls Find.
std::string_view ActionOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_UP: case SDLK_w: return InputActions::Throttle;
    case SDLK_RIGHT: case SDLK_e: return InputActions::ShiftUp;
    case SDLK_LEFT: case SDLK_q: return InputActions::ShiftDown;
    case SDLK_SPACE: case SDLK_n: return InputActions::Nitro;
    case SDLK_ESCAPE: case SDLK_BACKSPACE: return InputActions::Back;
    default: return {};
    }
}

KeyCode KeyOf(SDL_Keycode key)
{
    switch (key) {
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_a: return KeyCode::A;
    case SDLK_c: return KeyCode::C;
    case SDLK_v: return KeyCode::V;
    case SDLK_x: return KeyCode::X;
    default: return KeyCode::Unknown;
    }
}
} // namespace

SdlInput::SdlInput(Runtime& runtime) : _runtime(runtime)
{
    _onFrame = runtime.OnFrameBegin.SubscribeScoped([this] { Poll(); });
}

void SdlInput::Poll()
{
    // Cleared before the drain, so the UI sees only this frame's input; TypingField survives, and
    // HandleKey relies on it.
    UiInput::Current().Clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void SdlInput::Handle(const SDL_Event& event)
{
    if (OnEvent) OnEvent(event);
    auto& ui = UiInput::Current();
    switch (event.type) {
    case SDL_QUIT: _runtime.RequestQuit(); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_TEXTINPUT: ui.Text += event.text.text; break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            ui.Pointers.push_back({PointerEventType::Move, -1, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)), {}});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches come as finger events; SDL's mouse copies of them would press twice.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            ui.Pointers.push_back({event.type == SDL_MOUSEBUTTONDOWN ? PointerEventType::Down : PointerEventType::Up, -1,
                                   ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)), {}});
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        ui.Pointers.push_back({PointerEventType::Scroll, -1, ToScreen(static_cast<float>(x), static_cast<float>(y)),
                               {event.wheel.preciseX, event.wheel.preciseY}});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const PointerEventType type = event.type == SDL_FINGERDOWN ? PointerEventType::Down
                                    : event.type == SDL_FINGERUP ? PointerEventType::Up : PointerEventType::Move;
        // The mask keeps 31 bits of SDL's 64-bit finger id, so the pointer id is never negative
        // and can't be taken for the mouse's -1.
        ui.Pointers.push_back({type, static_cast<int>(event.tfinger.fingerId & 0x7fffffff), TouchToScreen(event.tfinger.x, event.tfinger.y), {}});
        break;
    }
    default: break;
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& key)
{
    const bool down = key.type == SDL_KEYDOWN;
    const SDL_Keymod mods = static_cast<SDL_Keymod>(key.keysym.mod);
    // Queued before the repeat check, so a held key goes on repeating in the UI while its action
    // is pressed once.
    UiInput::Current().Keys.push_back({KeyOf(key.keysym.sym), down, (mods & KMOD_CTRL) != 0, (mods & KMOD_SHIFT) != 0});
    if (key.repeat) return;
    // Backspace is also back, but not while a field takes typing: there it erases (Escape still
    // performs back).
    if (down && key.keysym.sym == SDLK_BACKSPACE && UiInput::Current().TypingField) return;
    // A key up with no press on record is ignored, such as that of a Backspace pressed while a
    // field took typing.
    if (!down && !_held.contains(key.keysym.sym)) return;
    const std::string_view name = ActionOf(key.keysym.sym);
    auto action = name.empty() ? nullptr : InputActions::Current().Find(name);
    if (!action) return;
    if (down) {
        _held.insert(key.keysym.sym);
        // Pressing again with the same presser adds no holder, so a second key of a held action
        // raises no new start.
        action->Press(this);
        return;
    }
    // With Up and W both down, letting Up go leaves W in _held and returns below; letting W go
    // then releases throttle.
    _held.erase(key.keysym.sym);
    // Released only when no other key of the same action is still held.
    for (SDL_Keycode other : _held)
        if (ActionOf(other) == name) return;
    action->Release(this);
}

void SdlInput::HandleWindow(const SDL_WindowEvent& window)
{
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: _runtime.SendApplicationFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _runtime.SendApplicationFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag drops repeats, so pause and resume are sent in turn.
        if (!_paused) _runtime.SendApplicationPause(_paused = true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (_paused) _runtime.SendApplicationPause(_paused = false);
        break;
    case SDL_WINDOWEVENT_CLOSE: _runtime.RequestQuit(); break;
    default: break;
    }
}

std::string SdlClipboard::GetText()
{
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL hands over a copy that the caller must free; SDL_free accepts null.
    SDL_free(text);
    return result;
}

void SdlClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

} // namespace Engine
