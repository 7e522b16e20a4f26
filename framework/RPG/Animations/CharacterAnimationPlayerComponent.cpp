/*
 * Chooses a character's animation from its condition and plays it at a time worked out from the
 * game clock. On each update the side with state authority derives the state, SetState records a
 * change and its start time, and HandleState maps the state to a clip and speed for HandleClip. A
 * custom action overrides the other states while its clip is set, and the done event or
 * Deinitialize clears it.
 */
#include "framework/RPG/Animations/CharacterAnimationPlayerComponent.h"

#include "engine/core/Time.h"
#include "framework/RPG/Animations/AnimationConstats.h"

namespace Korrin::RPG::Animations {

std::vector<Architecture::StoredType> CharacterAnimationPlayerComponent::StoredTypes()
{
    return {Architecture::StoredType::Of<AnimationPlayerActorComponent>(this),
            Architecture::StoredType::Of<Korrin::Animations::IAnimationEventsHandler>(this)};
}

double CharacterAnimationPlayerComponent::GameTime()
{
    auto provider = GameTimeProvider();
    // Without a provider the engine's clock is used. Start stamps and playback times both come
    // from here, so their difference is measured on one clock.
    return provider ? provider->Time() : Engine::Time::GameTime();
}

void CharacterAnimationPlayerComponent::SetState(CharacterAnimationState state)
{
    // Staying in the same state keeps the start time, so the running clip is not restarted on each
    // update.
    if (_state == state) return;
    _state = state;
    if (HasStateAuthority()) _animationStarted = GameTime();
    OnStateChanged.Raise(state);
}

void CharacterAnimationPlayerComponent::OnUpdate()
{
    if (!Initialized() || !Player()) return;
    // Without authority the stored state is left alone and simply played.
    if (HasStateAuthority()) SetState(GetCurrentState());
    const Engine::ClipTransition* clip = nullptr;
    float speed = 1;
    if (HandleState(_state, clip, speed) && clip) HandleClip(*clip, speed);
}

CharacterAnimationState CharacterAnimationPlayerComponent::GetCurrentState() const
{
    // The order is the priority: a custom action hides death, and death hides movement.
    if (_customAction) return CharacterAnimationState::CustomAction;
    if (auto* death = _deathComponent.Get(); death && death->IsDeath()) return CharacterAnimationState::Death;
    if (auto* movement = _movementModule.Get(); movement && movement->InMovement()) return CharacterAnimationState::Movement;
    return CharacterAnimationState::Idle;
}

bool CharacterAnimationPlayerComponent::HandleState(CharacterAnimationState state, const Engine::ClipTransition*& clipTransition, float& speed)
{
    auto* player = Player();
    const std::optional<Engine::ClipTransition>* chosen = nullptr;
    bool rootMotion = false;
    speed = 1;
    switch (state) {
    case CharacterAnimationState::Idle: chosen = &_idle; break;
    case CharacterAnimationState::Movement: chosen = &_movement; break;
    case CharacterAnimationState::Death: chosen = &_death; break;
    case CharacterAnimationState::CustomAction:
        chosen = &_customAction;
        speed = _customActionSpeed;
        rootMotion = _customActionApplyRootMotion;
        break;
    }
    if (player) player->SetApplyRootMotion(rootMotion);
    // An unset clip makes the call return false, so OnUpdate plays nothing new, though the root
    // motion setting above has already been applied.
    clipTransition = chosen && *chosen ? &**chosen : nullptr;
    return clipTransition != nullptr;
}

void CharacterAnimationPlayerComponent::HandleClip(const Engine::ClipTransition& clipTransition, float speed)
{
    auto* player = Player();
    if (!player) return;
    // The clip position is computed, not left to run on: started at 10, now 12.5, at speed 2, the
    // clip stands at 5 seconds.
    player->Play(clipTransition).SetTime(static_cast<float>((GameTime() - _animationStarted) * speed));
}

void CharacterAnimationPlayerComponent::SetCustomAction(std::shared_ptr<RPGAnimationEntity> definition)
{
    LogInfo("SetCustomAction: " + (definition ? definition->Name : std::string()));
    _customActionAnimationEntity = std::move(definition);
    if (const auto& d = _customActionAnimationEntity) {
        _customAction = d->Clip;
        _customActionLayer = d->Layer;
        _customActionApplyRootMotion = d->ApplyRootMotion;
    } else {
        _customAction.reset();
        _customActionLayer = 0;
        _customActionApplyRootMotion = false;
    }
}

void CharacterAnimationPlayerComponent::PlayCustomAction(std::shared_ptr<RPGAnimationEntity> definition, float speed)
{
    SetCustomAction(std::move(definition));
    // SetState does nothing when one custom action follows another, so without this stamp the
    // second would begin part-way through.
    _animationStarted = GameTime();
    _customActionSpeed = speed;
}

void CharacterAnimationPlayerComponent::InvokeAnimationEvent(std::string name)
{
    // With the clip gone, the next state choice falls back to death, movement or idle. Clearing
    // before the base call means a custom action started while the event is being handled there is
    // not wiped.
    if (name == AnimationConstats::ANIMATION_DONE) _customAction.reset();
    AnimationPlayerActorComponent::InvokeAnimationEvent(std::move(name));
}

void CharacterAnimationPlayerComponent::Deinitialize()
{
    AnimationPlayerActorComponent::Deinitialize();
    // A null definition clears the clip, layer and root motion together, so no action is left over
    // for a later use.
    SetCustomAction(nullptr);
}

} // namespace Korrin::RPG::Animations
