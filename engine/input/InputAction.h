#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Engine {

// A named control (throttle, shift up, ...). Backends and test scripts press and release it;
// game code reads IsPressed once per poll. A press that goes down and up between two polls is
// latched, so the next poll still reads it pressed and no tap is lost.
class InputAction final {
public:
    explicit InputAction(std::string name) : _name(std::move(name)) {}
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    Event<> OnStarted;   // went down
    Event<> OnPerformed; // went down (a button performs at once)
    Event<> OnCanceled;  // went up

    const std::string& Name() const { return _name; }

    void Enable();
    // A disabled action reads released; disabling while held cancels the press.
    void Disable();
    bool Enabled() const { return _enabled; }

    // The poll: held now, or tapped since the last poll. Clears the latch.
    bool IsPressed();
    // Held now, without consuming a latched tap.
    bool IsHeld() const { return _enabled && _down; }

    // Fed by the bindings and by test scripts.
    void Press();
    void Release();

private:
    std::string _name;
    bool _enabled = false;
    bool _down = false;
    bool _latched = false;
};

} // namespace Engine
