/*
 * Forwards event names from the referenced handler to this component's own event, with the
 * subscription tied to the actor's lifetime. Without a handler nothing is relayed, but
 * InvokeAnimationEvent can still be called directly.
 */
#include "framework/Animations/AnimatorComponent.h"

namespace Korrin::Animations {

std::vector<Architecture::StoredType> AnimatorComponent::StoredTypes()
{
    return {Architecture::StoredType::Of<IAnimationEventsHandler>(this)};
}

void AnimatorComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (auto* handler = _animationEventsHandler.Get())
        handler->OnAnimationEventInvoked().Subscribe(Engine::Bind<&AnimatorComponent::InvokeAnimationEvent>(this));
}

void AnimatorComponent::Deinitialize()
{
    BaseActorComponent::Deinitialize();
    // Must name the same method and object as the binding in Initialize, so that this subscription
    // is the one removed.
    if (auto* handler = _animationEventsHandler.Get())
        handler->OnAnimationEventInvoked().Unsubscribe(Engine::Bind<&AnimatorComponent::InvokeAnimationEvent>(this));
}

void AnimatorComponent::InvokeAnimationEvent(std::string eventName) { _onAnimationEventInvoked.Raise(eventName); }

} // namespace Korrin::Animations
