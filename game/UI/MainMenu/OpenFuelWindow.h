#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace DragRacing::UI {

// Bound to a fuel button: the fuel refill window, unless fuel is unlimited.
class OpenFuelWindow final : public Engine::Component {
public:
    void Open();

    // Set by the scene builder: opens the refill window, true when one opened. Without one the
    // player is told how fuel comes back.
    std::function<bool()> _openRefill;
};

} // namespace DragRacing::UI
