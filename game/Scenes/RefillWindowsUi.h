#pragma once

#include <functional>

#include "engine/core/GameObject.h"

namespace DragRacing::Scenes {

// Opens a refill window over what is open; true when it opened.
struct RefillWindowOpeners {
    std::function<bool()> Fuel;
    std::function<bool()> Tickets;
    std::function<bool()> Boosters;
};

// The fuel, online-ticket and season-booster refill windows, one layout for the three, in the
// window manager's pool.
RefillWindowOpeners BuildRefillWindows(Engine::GameObject& pool);

} // namespace DragRacing::Scenes
