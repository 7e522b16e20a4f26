#pragma once

#include "engine/core/Component.h"

namespace DragRacing {

// On the control skin's throttle button: a press arms the race start.
class ThrottleStartCountdown : public Engine::Component {
public:
    // Asks the scene's race session to arm the start (it does so once).
    void StartCountdown();
};

} // namespace DragRacing
