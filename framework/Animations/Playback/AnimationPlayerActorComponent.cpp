/*
 * Merges the events of two optional sources, the handler component and the engine player, into the
 * actor's single event. Initialize subscribes Relay to whichever is present, and Deinitialize
 * removes the same bindings.
 */
#include "framework/Animations/Playback/AnimationPlayerActorComponent.h"

namespace Korrin::Animations::Playback {

void AnimationPlayerActorComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (auto* player = _animationEventsHandler.Get())
        player->OnAnimationEventInvoked().Subscribe(Engine::Bind<&AnimationPlayerActorComponent::Relay>(this));
    if (auto* player = _player.Get()) player->OnAnimationEvent.Subscribe(Engine::Bind<&AnimationPlayerActorComponent::Relay>(this));
}

void AnimationPlayerActorComponent::Deinitialize()
{
    BaseActorComponent::Deinitialize();
    if (auto* player = _animationEventsHandler.Get())
        player->OnAnimationEventInvoked().Unsubscribe(Engine::Bind<&AnimationPlayerActorComponent::Relay>(this));
    if (auto* player = _player.Get()) player->OnAnimationEvent.Unsubscribe(Engine::Bind<&AnimationPlayerActorComponent::Relay>(this));
}

// Relay comes through this virtual method, so an override in a derived class sees the events from
// both sources before listeners do.
void AnimationPlayerActorComponent::InvokeAnimationEvent(std::string eventName) { _onAnimationEventInvoked.Raise(eventName); }

} // namespace Korrin::Animations::Playback
