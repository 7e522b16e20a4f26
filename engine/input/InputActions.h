#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/input/InputAction.h"

namespace Engine {

// The game's named actions, one set per runtime (so each test starts clean).
class InputActions final {
public:
    static constexpr std::string_view Throttle = "Throttle";
    static constexpr std::string_view ShiftUp = "ShiftUp";
    static constexpr std::string_view ShiftDown = "ShiftDown";
    static constexpr std::string_view Nitro = "Nitro";
    static constexpr std::string_view Back = "Back";

    InputActions();

    // The current runtime's set.
    static InputActions& Current();

    // One of the five names above, else none.
    std::shared_ptr<InputAction> Find(std::string_view name) const;

    std::shared_ptr<InputAction> ThrottleAction;
    std::shared_ptr<InputAction> ShiftUpAction;
    std::shared_ptr<InputAction> ShiftDownAction;
    std::shared_ptr<InputAction> NitroAction;
    std::shared_ptr<InputAction> BackAction;
};

} // namespace Engine
