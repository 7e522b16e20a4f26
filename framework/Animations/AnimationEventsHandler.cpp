/*
 * Passes each incoming event name on to the subscribers, logging it first when DebugLog is set.
 */
#include "framework/Animations/AnimationEventsHandler.h"

#include "engine/core/Log.h"

namespace Korrin::Animations {

void AnimationEventsHandler::InvokeAnimationEvent(std::string eventName)
{
    if (DebugLog) Engine::Log::Info("[Animation] " + eventName);
    _onEventInvoked.Raise(eventName);
}

} // namespace Korrin::Animations
