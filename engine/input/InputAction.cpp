/*
 * Keeps the set of pressers holding the action and raises events only when that set goes from
 * empty to held or back.
 */
#include "engine/input/InputAction.h"

namespace Engine {

void InputAction::Enable() { _enabled = true; }

void InputAction::Disable()
{
    if (!_enabled) return;
    const bool wasDown = !_holders.empty();
    _enabled = false;
    _holders.clear();
    _latched = false;
    // Raised last, so a listener already reads the action as released.
    if (wasDown) OnCanceled.Raise();
}

bool InputAction::IsPressed()
{
    if (!_enabled) return false;
    const bool pressed = !_holders.empty() || _latched;
    // Cleared even while held, so after a release the next poll doesn't read the same press again.
    _latched = false;
    return pressed;
}

void InputAction::Press(const void* presser)
{
    if (!_enabled) return;
    const bool wasDown = !_holders.empty();
    _holders.insert(presser);
    if (wasDown) return;
    _latched = true;
    OnStarted.Raise();
    OnPerformed.Raise();
}

void InputAction::Release(const void* presser)
{
    if (!_enabled || _holders.erase(presser) == 0 || !_holders.empty()) return;
    OnCanceled.Raise();
}

} // namespace Engine
