#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Korrin::Animations {

// Relays the named events that animation clips fire.
class IAnimationEventsHandler {
public:
    using AnimationEventNameVantorEvent = Engine::Event<std::string>;

    virtual ~IAnimationEventsHandler() = default;
    virtual AnimationEventNameVantorEvent& OnAnimationEventInvoked() = 0;
};

} // namespace Korrin::Animations
