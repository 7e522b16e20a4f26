/*
 * Holds one character's animation state and the idle, movement, death and custom-action
 * transitions it can draw on. The work is split into virtual steps that a subclass can replace one
 * at a time: GetCurrentState names the state, HandleState gives its transition and speed, and
 * HandleClip takes those two. The state, its start time and the custom action's speed are shared
 * fields with public setters, so code outside the component can impose them, for example to match
 * another peer.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/feedback/ClipTransition.h"
#include "framework/Animations/IAnimationEventsHandler.h"
#include "framework/Animations/Playback/AnimationPlayerActorComponent.h"
#include "framework/Architecture/IServiceLocatorStoredTypes.h"
#include "framework/RPG/Animations/CharacterAnimationState.h"
#include "framework/RPG/RPGAnimationEntity.h"
#include "framework/RPG/Deaths/DeathComponent.h"
#include "framework/RPG/Movements/MovementComponent.h"

namespace Korrin::RPG::Animations {

// Plays the character's clip for its state every frame: a custom action when one is set, else
// death, else movement, else idle. The clip time is game time since the state began, so every
// peer showing the same start time shows the same frame.
class CharacterAnimationPlayerComponent : public Korrin::Animations::Playback::AnimationPlayerActorComponent,
                                          public Korrin::Animations::IAnimationEventsHandler,
                                          public Architecture::IServiceLocatorStoredTypes {
public:
    std::vector<Architecture::StoredType> StoredTypes() override;
    // Two bases offer this event, so the override hands out the player base's one and subscribers
    // through either get the same object. The base name must stay: an unqualified call would call
    // this override again without end.
    AnimationEventNameVantorEvent& OnAnimationEventInvoked() override { return AnimationPlayerActorComponent::OnAnimationEventInvoked(); }

    const std::optional<Engine::ClipTransition>& Idle() const { return _idle; }
    const std::optional<Engine::ClipTransition>& Movement() const { return _movement; }
    const std::optional<Engine::ClipTransition>& Death() const { return _death; }
    double AnimationStarted() const { return _animationStarted; }
    // Moving the start time shifts the clip: at game time 12, a start of 10 shows second 2 and a
    // start of 11 shows second 1.
    void SetAnimationStarted(double time) { _animationStarted = time; }
    float CustomAnimationSpeed() const { return _customActionSpeed; }
    void SetCustomAnimationSpeed(float speed) { _customActionSpeed = speed; }
    CharacterAnimationState State() const { return _state; }
    void SetState(CharacterAnimationState state);
    // Returns a reference to the field, so a caller that needs the entity after the action changes
    // must copy the pointer.
    const std::shared_ptr<RPGAnimationEntity>& CustomActionAnimationEntity() const { return _customActionAnimationEntity; }
    std::int32_t CustomActionLayer() const { return _customActionLayer; }

    // Gives the transition to play and its speed; false when the state has none.
    virtual bool HandleState(CharacterAnimationState state, const Engine::ClipTransition*& clipTransition, float& speed);
    virtual void HandleClip(const Engine::ClipTransition& clipTransition, float speed);
    // Const, so it can only work out the state; storing it is left to the non-const methods.
    virtual CharacterAnimationState GetCurrentState() const;

    void SetCustomAction(std::shared_ptr<RPGAnimationEntity> definition);
    void PlayCustomAction(std::shared_ptr<RPGAnimationEntity> definition, float speed);
    // Stopping is setting a null action, so SetCustomAction and its callers must treat null as
    // "none".
    void StopCustomAction() { SetCustomAction(nullptr); }
    void InvokeAnimationEvent(std::string name) override;
    void Deinitialize() override;

    Engine::Event<CharacterAnimationState> OnStateChanged;

    // Set by the scene builder.
    Engine::Ref<Movements::MovementComponent> _movementModule;
    Engine::Ref<Deaths::DeathComponent> _deathComponent;
    // An empty optional means that no transition was given for that state.
    std::optional<Engine::ClipTransition> _idle;
    std::optional<Engine::ClipTransition> _movement;
    std::optional<Engine::ClipTransition> _death;

protected:
    void OnUpdate() override;

private:
    double GameTime();

    CharacterAnimationState _state = CharacterAnimationState::Idle;
    std::shared_ptr<RPGAnimationEntity> _customActionAnimationEntity;
    std::optional<Engine::ClipTransition> _customAction;
    std::int32_t _customActionLayer = 0;
    // A double keeps long sessions smooth: near 100000 seconds a float moves in steps of about
    // 0.008 seconds.
    double _animationStarted = 0;
    float _customActionSpeed = 1;
    bool _customActionApplyRootMotion = false;
};

} // namespace Korrin::RPG::Animations
