/*
 * Collects the actors an ability aims at and offers effects to them. Actors are held as references
 * and resolved again at each use, so one that no longer resolves is skipped or read as position
 * zero.
 */
#include "framework/RPG/Abilities/RPGAbilityTargetData.h"

#include "framework/Core/TransformComponent.h"
#include "framework/RPG/RPGEffectSpecs.h"
#include "framework/RPG/RPGEffectsComponent.h"

namespace Korrin::RPG::Abilities {

Engine::Vector3 RPGAbilityTargetData::GetActorPosition(std::size_t index) const
{
    // A bad index gives zero just as a missing actor does, so callers cannot tell either from an
    // actor standing at the origin.
    if (!_actors || index >= _actors->size()) return Engine::Vector3::Zero();
    Core::Actor* actor = (*_actors)[index].Get();
    auto* transform = actor ? actor->GetComponentFromLocator<Core::TransformComponent>() : nullptr;
    return transform ? transform->Position() : Engine::Vector3::Zero();
}

void RPGAbilityTargetData::AddActor(Core::Actor* actor)
{
    if (!_actors) _actors = std::make_unique<std::vector<Engine::Ref<Core::Actor>>>();
    // Duplicates are kept: an actor added twice is offered the effect twice.
    _actors->emplace_back(actor);
}

void RPGAbilityTargetData::AddActors(const std::vector<Core::Actor*>& actors)
{
    for (Core::Actor* actor : actors) AddActor(actor);
}

void RPGAbilityTargetData::ApplyEffect(const std::shared_ptr<RPGEffectEntity>& effect, std::int32_t level, Core::Actor* instigator,
                                       Core::Actor* source, const RPGSetByCallerValues& values) const
{
    if (!_actors) return;
    for (const auto& ref : *_actors) {
        Core::Actor* actor = ref.Get();
        auto* effects = actor ? actor->GetComponentFromLocator<RPGEffectsComponent>() : nullptr;
        if (!effects) continue;
        // Each actor gets its own specs because the target is part of them. The caller's values
        // must be in place before the effect is offered.
        auto specs = std::make_shared<RPGEffectSpecs>(effect, level, instigator, actor, source);
        for (const auto& [tag, value] : values) specs->SetValue(tag, value);
        effects->TryApplyEffect(specs);
    }
}

} // namespace Korrin::RPG::Abilities
