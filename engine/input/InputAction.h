#pragma once

#include <set>
#include <string>

#include "engine/core/Event.h"

namespace Engine {

// A named control (throttle, shift up, ...). Backends and test scripts press and release it;
// game code reads IsPressed once per poll. A press that goes down and up between two polls is
// latched, so the next poll still reads it pressed and no tap is lost. Each presser (the keyboard,
// an on-screen button, a script) holds it on its own: it stays down until the last one lets go.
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
    bool IsHeld() const { return _enabled && !_holders.empty(); }

    // Fed by the bindings and by test scripts; a presser names itself by any address of its own
    // (none: the scripts). Pressing twice by one presser holds once.
    void Press(const void* presser = nullptr);
    void Release(const void* presser = nullptr);

private:
    std::string _name;
    bool _enabled = false;
    std::set<const void*> _holders;
    bool _latched = false;
};

} // namespace Engine
