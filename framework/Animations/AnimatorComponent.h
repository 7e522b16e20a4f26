#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/feedback/Animator.h"
#include "framework/Animations/AnimationEventsHandler.h"
#include "framework/Animations/IAnimationEventsHandler.h"
#include "framework/Architecture/IServiceLocatorStoredTypes.h"
#include "framework/Core/BaseActorComponent.h"

namespace Korrin::Animations {

// The actor's animation: relays the animated object's named events to the actor's listeners,
// between the actor's Initialize and Deinitialize. Found in the actor's component locator also
// as an IAnimationEventsHandler.
class AnimatorComponent : public Core::BaseActorComponent,
                          public IAnimationEventsHandler,
                          public Architecture::IServiceLocatorStoredTypes {
public:
    std::vector<Architecture::StoredType> StoredTypes() override;
    AnimationEventNameVantorEvent& OnAnimationEventInvoked() override { return _onAnimationEventInvoked; }
    Engine::Animator* Animator() const { return _animator.Get(); }

    void Initialize() override;
    void Deinitialize() override;
    void InvokeAnimationEvent(std::string eventName);

    // Set by the scene builder.
    Engine::Ref<AnimationEventsHandler> _animationEventsHandler;
    Engine::Ref<Engine::Animator> _animator; // the animation state machine

private:
    AnimationEventNameVantorEvent _onAnimationEventInvoked;
};

} // namespace Korrin::Animations
