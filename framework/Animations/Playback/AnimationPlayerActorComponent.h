#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/feedback/AnimationPlayer.h"
#include "framework/Animations/AnimationEventsHandler.h"
#include "framework/Core/BaseActorComponent.h"

namespace Korrin::Animations::Playback {

// The actor's side of the animation-playback player: relays its named events to the actor's
// listeners between the actor's Initialize and Deinitialize.
class AnimationPlayerActorComponent : public Core::BaseActorComponent {
public:
    AnimationEventsHandler* AnimationPlayer() const { return _animationEventsHandler.Get(); }
    // The player that plays the actor's clips; none when the actor has no animation.
    Engine::AnimationPlayer* Player() const { return _player.Get(); }
    virtual IAnimationEventsHandler::AnimationEventNameVantorEvent& OnAnimationEventInvoked() { return _onAnimationEventInvoked; }
    virtual void InvokeAnimationEvent(std::string eventName);

    void Initialize() override;
    void Deinitialize() override;

    // Set by the scene builder: the player whose named
    // events are relayed.
    Engine::Ref<AnimationEventsHandler> _animationEventsHandler;
    Engine::Ref<Engine::AnimationPlayer> _player; // its events are relayed too

private:
    void Relay(std::string eventName) { InvokeAnimationEvent(std::move(eventName)); }

    IAnimationEventsHandler::AnimationEventNameVantorEvent _onAnimationEventInvoked;
};

} // namespace Korrin::Animations::Playback
