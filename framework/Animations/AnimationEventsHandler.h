#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/Animations/IAnimationEventsHandler.h"

namespace Korrin::Animations {

// Sits on the animated object: the target of its clips' named events.
class AnimationEventsHandler : public Engine::Component, public IAnimationEventsHandler {
public:
    AnimationEventNameVantorEvent& OnAnimationEventInvoked() override { return _onEventInvoked; }
    void InvokeAnimationEvent(std::string eventName);

    // Set by the scene builder.
    bool DebugLog = false;

private:
    AnimationEventNameVantorEvent _onEventInvoked;
};

} // namespace Korrin::Animations
