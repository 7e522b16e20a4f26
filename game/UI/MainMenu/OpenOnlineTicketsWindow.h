#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace DragRacing::UI {

// Bound to a ticket button: the online-ticket refill window.
class OpenOnlineTicketsWindow final : public Engine::Component {
public:
    void Open();

    // Set by the scene builder: opens the refill window, true when one opened.
    std::function<bool()> _openRefill;
};

} // namespace DragRacing::UI
