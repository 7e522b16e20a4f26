/*
 * Builds the five actions under their constant names and finds one by comparing names exactly,
 * case included, so "shiftup" finds none.
 */
#include "engine/input/InputActions.h"

#include "engine/core/Runtime.h"

namespace Engine {

// The actions start disabled and ignore presses until Enable is called on them.
InputActions::InputActions()
    : ThrottleAction(std::make_shared<InputAction>(std::string(Throttle))),
      ShiftUpAction(std::make_shared<InputAction>(std::string(ShiftUp))),
      ShiftDownAction(std::make_shared<InputAction>(std::string(ShiftDown))),
      NitroAction(std::make_shared<InputAction>(std::string(Nitro))),
      BackAction(std::make_shared<InputAction>(std::string(Back)))
{
}

InputActions& InputActions::Current() { return Runtime::Current().Global<InputActions>(); }

std::shared_ptr<InputAction> InputActions::Find(std::string_view name) const
{
    // The pointer returned shares ownership with the set's own member.
    for (const auto& action : {ThrottleAction, ShiftUpAction, ShiftDownAction, NitroAction, BackAction})
        if (action->Name() == name) return action;
    return nullptr;
}

} // namespace Engine
