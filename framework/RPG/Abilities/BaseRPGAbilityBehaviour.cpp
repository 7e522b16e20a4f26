/*
 * Common base of ability behaviours: Initialize ties one to its specs and to the abilities
 * component, which decides whether it may activate and carries out the commit. Without both of
 * these, CanActivate and CommitAbility return false. Each activation starts with no targets and no
 * recorded spawned actors, and targets added afterwards supply the target position.
 */
#include "framework/RPG/Abilities/BaseRPGAbilityBehaviour.h"

#include "engine/core/GameObject.h"
#include "framework/RPG/Abilities/RPGAbilitiesComponent.h"

namespace Korrin::RPG::Abilities {

void BaseRPGAbilityBehaviour::Initialize(const RPGAbilitySpecsPtr& abilitySpecs, RPGAbilitiesComponent* abilitiesModule)
{
    AbilitySpecs = abilitySpecs;
    AbilitiesComponent = abilitiesModule;
}

void BaseRPGAbilityBehaviour::ActivateBehaviour()
{
    // The handle is emptied but kept, so a list got earlier from GeAllTargetData stays valid and
    // becomes empty.
    if (TargetDataHandle) TargetDataHandle->Data.clear();
    SpawnedActors.clear();
    IsActivated = true;
}

bool BaseRPGAbilityBehaviour::CanActivate()
{
    auto* component = AbilitiesComponent.Get();
    return component && AbilitySpecs && component->CanActivateAbility(AbilitySpecs);
}

bool BaseRPGAbilityBehaviour::CommitAbility()
{
    auto* component = AbilitiesComponent.Get();
    return component && AbilitySpecs && component->TryCommitAbility(AbilitySpecs, true, false);
}

Core::Actor* BaseRPGAbilityBehaviour::GetCaster() const
{
    auto* component = AbilitiesComponent.Get();
    return component ? component->Actor() : nullptr;
}

const std::vector<std::shared_ptr<RPGAbilityTargetData>>* BaseRPGAbilityBehaviour::GeAllTargetData() const
{
    return TargetDataHandle && !TargetDataHandle->Data.empty() ? &TargetDataHandle->Data : nullptr;
}

bool BaseRPGAbilityBehaviour::TryGetTargetPosition(Engine::Vector3& position) const
{
    // Written first, so a false return leaves the zero vector and not the caller's old value.
    position = Engine::Vector3::Zero();
    if (!TargetDataHandle || TargetDataHandle->Data.empty()) return false;
    // Only the last entry counts: if it is null or has neither a position nor an actor, the result
    // is false even when earlier entries have one.
    const auto& last = TargetDataHandle->Data.back();
    if (!last) return false;
    if (last->HasPosition()) {
        position = last->GetPosition();
        return true;
    }
    if (last->HasAnyActor()) {
        position = last->GetActorPosition(0);
        return true;
    }
    return false;
}

void BaseRPGAbilityBehaviour::AddTargetData(std::shared_ptr<RPGAbilityTargetData> data)
{
    if (!TargetDataHandle) TargetDataHandle = std::make_unique<RPGAbilityTargetDataHandle>();
    TargetDataHandle->AddTarget(std::move(data));
}

Engine::Component* BaseRPGAbilityBehaviour::CloneTo(Engine::GameObject& clone) const { return clone.AddComponent<BaseRPGAbilityBehaviour>(); }

} // namespace Korrin::RPG::Abilities
