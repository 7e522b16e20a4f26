#include "engine/input/InputAction.h"

namespace Engine {

void InputAction::Enable() { _enabled = true; }

void InputAction::Disable()
{
    if (!_enabled) return;
    const bool wasDown = _down;
    _enabled = false;
    _down = false;
    _latched = false;
    if (wasDown) OnCanceled.Raise();
}

bool InputAction::IsPressed()
{
    if (!_enabled) return false;
    const bool pressed = _down || _latched;
    _latched = false;
    return pressed;
}

void InputAction::Press()
{
    if (!_enabled || _down) return;
    _down = true;
    _latched = true;
    OnStarted.Raise();
    OnPerformed.Raise();
}

void InputAction::Release()
{
    if (!_enabled || !_down) return;
    _down = false;
    OnCanceled.Raise();
}

} // namespace Engine
