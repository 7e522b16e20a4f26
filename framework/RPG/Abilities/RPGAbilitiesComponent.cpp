/*
 * Grants abilities to an actor and runs them. A grant becomes shared specs, kept in one list and,
 * when the definition has a template, paired with a behaviour instance looked up by definition.
 * Input reaches a slot, whose event leads to TryActivateAbility: tag and cost checks first, then
 * cancelling of conflicting abilities, then owned tags and the behaviour's start. Paying is a
 * separate step through TryCommitAbility, which applies the cost and cooldown effects through the
 * effects module. Reset finds the modules this relies on.
 */
#include "framework/RPG/Abilities/RPGAbilitiesComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "framework/Core/Actor.h"
#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG::Abilities {

namespace {
// Accepts null specs because TryActivateAbility logs the name before anything has been checked.
std::string NameOf(const RPGAbilitySpecsPtr& specs) { return specs && specs->AbilityEntity ? specs->AbilityEntity->Name : std::string(); }

// Tags match by ID, so two entity objects with the same ID count as one tag; a null on either side
// never matches.
bool Contains(const RPGTagList& list, const RPGTagEntity* tag)
{
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) { return entry && tag && entry->ID() == tag->ID(); });
}
} // namespace

RPGAbilitySpecsPtr RPGAbilitiesComponent::CreateAbilitySpecs(const RPGAbilityData& data)
{
    auto specs = std::make_shared<RPGAbilitySpecs>();
    specs->AbilityEntity = data.AbilityEntity;
    specs->Level = data.Level;
    // The owner is both caster and source at first. Target stays unset, so the target tag checks
    // are skipped until one is assigned.
    specs->Caster = Actor();
    specs->Source = Actor();
    return specs;
}

RPGAbilitySpecsPtr RPGAbilitiesComponent::AddActivatableAbility(const RPGAbilityData& data)
{
    if (!data.AbilityEntity) return nullptr;
    // One ability per definition: a second grant (an item equipped again) takes over the first.
    auto held = std::find_if(_activatableAbilities.begin(), _activatableAbilities.end(),
                             [&](const auto& specs) { return specs->AbilityEntity == data.AbilityEntity; });
    RPGAbilitySpecsPtr specs;
    if (held != _activatableAbilities.end()) {
        specs = *held;
        // The slot and the behaviour share this same specs object, so the new level reaches them
        // without registering again.
        specs->Level = data.Level;
        LogInfo(Engine::Format("AddActivatableAbility {0} (already held)", specs->ToString()));
    } else {
        specs = CreateAbilitySpecs(data);
        LogInfo(Engine::Format("AddActivatableAbility {0}", specs->ToString()));
        _activatableAbilities.push_back(specs);
        // Listeners run before the behaviour is created and before the slot is filled, so
        // GetBehaviour still gives null for this ability inside the event.
        OnActivatableAbilitiesChanged.Raise(RPGAbilitySpecsChange{specs, true});
        if (Engine::GameObject* templateObject = data.AbilityEntity->Behaviour()) {
            Engine::GameObject* parent = _abilitiesParent ? _abilitiesParent.Get() : GetGameObject();
            Engine::GameObject* instance = Engine::GameObject::Instantiate(templateObject, parent);
            // A template without a behaviour component leaves no entry in _behaviours. Such an
            // ability can still be activated, but it neither blocks others nor gets cancelled by
            // tag, since both look for a running behaviour.
            if (auto* behaviour = instance ? instance->GetComponent<BaseRPGAbilityBehaviour>() : nullptr) {
                behaviour->Initialize(specs, this);
                _behaviours[data.AbilityEntity.get()] = behaviour;
            }
        }
    }
    if (!data.SlotID.empty()) GetOrCreateAbilitySlot(data.SlotID)->RegisterAbility(specs);
    return specs;
}

RPGAbilitySlot* RPGAbilitiesComponent::GetOrCreateAbilitySlot(const std::string& slotID)
{
    auto it = _abilitySlots.find(slotID);
    return it != _abilitySlots.end() ? it->second.get() : CreateAbilitySlot(slotID);
}

RPGAbilitySlot* RPGAbilitiesComponent::CreateAbilitySlot(const std::string& slotID)
{
    auto slot = std::make_unique<RPGAbilitySlot>(slotID);
    slot->OnInputPerformed.Subscribe(Engine::Bind<&RPGAbilitiesComponent::InputPerformed>(this));
    RPGAbilitySlot* raw = slot.get();
    // An ID already in the map has its slot replaced and destroyed, which leaves earlier raw
    // pointers to it dangling. GetOrCreateAbilitySlot looks first and so keeps the existing one.
    _abilitySlots[slotID] = std::move(slot);
    return raw;
}

void RPGAbilitiesComponent::InputPerformed(RPGAbilitySlot* slot)
{
    // The event is raised only after a successful activation; an empty slot or a refused ability
    // passes silently.
    if (slot && slot->AbilitySpecs() && TryActivateAbility(slot->AbilitySpecs())) SlotAbilityActivated(slot);
}

void RPGAbilitiesComponent::SlotAbilityActivated(RPGAbilitySlot* slot) { OnSlotAbilityActivated.Raise(RPGSlotAbilityActivatedData{slot}); }

BaseRPGAbilityBehaviour* RPGAbilitiesComponent::GetBehaviour(const RPGAbilityEntity* ability) const
{
    auto it = _behaviours.find(ability);
    return it == _behaviours.end() ? nullptr : it->second.Get();
}

bool RPGAbilitiesComponent::TryActivateAbility(const RPGAbilitySpecsPtr& specs)
{
    LogInfo(Engine::Format("TryActivateAbility: {0}", NameOf(specs)));
    const bool can = CanActivateAbility(specs);
    if (can) {
        // Cancelling comes before activating. An ability that carries a tag from its own cancel
        // list is thus stopped and started afresh; in the other order it could end the run it had
        // just begun.
        DeactivateAbilitiesWithTag(&specs->AbilityEntity->Tags().CancelAbilitiesWithTag());
        ActivateAbility(specs);
    }
    return can;
}

// Compares the block lists of running abilities with the candidate's own tags, not the reverse.
// The candidate is in the list too, so a running ability that blocks one of its own tags cannot be
// activated again until it ends.
bool RPGAbilitiesComponent::CheckAbilityBlockedTags(const RPGAbilitySpecsPtr& specs) const
{
    for (const auto& active : _activatableAbilities) {
        auto* behaviour = GetBehaviour(active->AbilityEntity.get());
        if (!behaviour || !behaviour->IsActivated) continue;
        for (const auto& tag : specs->AbilityEntity->Tags().AbilityTags())
            if (Contains(active->AbilityEntity->Tags().BlockAbilitiesWithTag(), tag.get())) return false;
    }
    return true;
}

// An actor without a tags component fails a non-empty required list but passes any blocked list.
// Empty lists ask for nothing.
bool RPGAbilitiesComponent::CheckActorTags(Core::Actor* actor, const RPGTagList& required, const RPGTagList& blocked)
{
    auto* tags = actor ? actor->GetComponentFromLocator<RPGTagsComponent>() : nullptr;
    if (!required.empty() && (!tags || !tags->HasAllOfTags(&required))) return false;
    if (!blocked.empty() && tags && tags->HasAnyOfTags(&blocked)) return false;
    return true;
}

// The null test must stay first, as the later checks dereference the specs and their entity
// unguarded. Nothing is spent here: the cost is only tested.
bool RPGAbilitiesComponent::CanActivateAbility(const RPGAbilitySpecsPtr& specs)
{
    if (!specs || !specs->AbilityEntity) return false;
    const RPGAbilityTags& tags = specs->AbilityEntity->Tags();
    if (!CheckAbilityBlockedTags(specs)) return false;
    if (Actor() && !CheckActorTags(Actor(), tags.ActivationRequiredTags(), tags.ActivationBlockedTags())) return false;
    if (specs->Source && !CheckActorTags(specs->Source.Get(), tags.SourceRequiredTags(), tags.SourceBlockedTags())) return false;
    if (specs->Target && !CheckActorTags(specs->Target.Get(), tags.TargetRequiredTags(), tags.TargetBlockedTags())) return false;
    return CheckCost(specs);
}

bool RPGAbilitiesComponent::CheckCost(const RPGAbilitySpecsPtr& specs)
{
    const auto& cost = specs->AbilityEntity->CostsEffect();
    if (!cost) return true;
    bool result = true;
    // Without an effects module the cost counts as affordable, which agrees with
    // ApplyAbilityEffect, where nothing would be charged either.
    if (auto* effects = _effectsModule.Get()) {
        RPGEffectSpecs effectSpecs(cost, specs->Level, Actor(), Actor(), specs->Source.Get());
        result = effects->CanApplyCostEffect(effectSpecs);
    }
    LogInfo(Engine::Format("CheckCost: {0} result:{1}", NameOf(specs), result));
    return result;
}

void RPGAbilitiesComponent::DeactivateAbilitiesWithTag(const RPGTagList* tags)
{
    if (!tags || tags->empty()) return;
    const auto abilities = _activatableAbilities; // deactivation hooks may grant more
    for (const auto& specs : abilities) {
        auto* behaviour = GetBehaviour(specs->AbilityEntity.get());
        // Granted but idle abilities are passed over, so their end handling does not run for a run
        // that never began.
        if (!behaviour || !behaviour->IsActivated) continue;
        for (const auto& tag : *tags)
            if (Contains(specs->AbilityEntity->Tags().AbilityTags(), tag.get())) DeactivateAbility(specs);
    }
}

RPGTagsComponent* RPGAbilitiesComponent::OwnerTags() const { return Actor() ? Actor()->GetComponentFromLocator<RPGTagsComponent>() : nullptr; }

// Makes no checks of its own; TryActivateAbility is the guarded way in. The owned tags go on
// before the behaviour starts, so its start code already finds them on the owner.
void RPGAbilitiesComponent::ActivateAbility(const RPGAbilitySpecsPtr& specs)
{
    LogInfo(Engine::Format("ActivateAbility: {0}", NameOf(specs)));
    if (auto* tags = OwnerTags()) {
        tags->AddTags(&specs->AbilityEntity->Tags().ActivationOwnedTags());
        _ownedTagsHeld.insert(specs.get());
    }
    if (auto* behaviour = GetBehaviour(specs->AbilityEntity.get())) {
        // The behaviour gets the specs of this activation before it starts.
        behaviour->SetAbilitySpecs(specs);
        behaviour->ActivateBehaviour();
    }
}

void RPGAbilitiesComponent::DeactivateAbility(const RPGAbilitySpecsPtr& specs)
{
    LogInfo(Engine::Format("DeactivateAbility: {0}", NameOf(specs)));
    if (auto* behaviour = GetBehaviour(specs->AbilityEntity.get())) {
        // Only a running behaviour is stopped, but HandleEndAbility runs on each call that finds a
        // behaviour. The owned tags come off after both, so the end hooks still see them.
        if (behaviour->IsActivated) behaviour->DeactivateBehaviour();
        behaviour->HandleEndAbility();
    }
    // Only what this ability's activation added comes off: a second deactivation, or one without
    // an activation, must not take counts that effects hold.
    if (auto* tags = OwnerTags(); tags && _ownedTagsHeld.erase(specs.get()) > 0) tags->RemoveTags(&specs->AbilityEntity->Tags().ActivationOwnedTags());
}

bool RPGAbilitiesComponent::TryCommitAbility(const RPGAbilitySpecsPtr& abilitySpecs, bool commitCost, bool /*commitCooldown*/)
{
    LogInfo(Engine::Format("CommitAbility {0}", abilitySpecs->ToString()));
    // Activation only tested the cost, and the actor may have spent the resource since, so it is
    // tested again. A false return means neither effect was applied.
    if (commitCost && !CheckCost(abilitySpecs)) return false;
    CommitCooldown(abilitySpecs);
    CommitCost(abilitySpecs);
    return true;
}

// A missing effect is a normal case, so abilities without a cost or cooldown need no test in the
// callers. The result of the attempt is not passed back to them.
void RPGAbilitiesComponent::ApplyAbilityEffect(const RPGAbilitySpecsPtr& specs, const std::shared_ptr<RPGEffectEntity>& effect)
{
    auto* effects = _effectsModule.Get();
    if (!effect || !effects) return;
    // The specs carry the ability's level, so cost and cooldown can scale with it.
    auto effectSpecs = std::make_shared<RPGEffectSpecs>(effect, specs->Level, Actor(), Actor(), specs->Source.Get());
    RPGEffectSpecsPtr applied;
    effects->TryApplyEffect(effectSpecs, applied);
}

void RPGAbilitiesComponent::CommitCooldown(const RPGAbilitySpecsPtr& specs)
{
    LogInfo(Engine::Format("CommitCooldown {0}", specs->ToString()));
    ApplyAbilityEffect(specs, specs->AbilityEntity->CooldownEffect());
}

void RPGAbilitiesComponent::CommitCost(const RPGAbilitySpecsPtr& specs)
{
    LogInfo(Engine::Format("CommitCost {0}", specs->ToString()));
    ApplyAbilityEffect(specs, specs->AbilityEntity->CostsEffect());
}

Core::Actor* RPGAbilitiesComponent::GetOwner(const RPGAbilitySpecsPtr& /*specs*/) const { return Actor(); }
Core::Actor* RPGAbilitiesComponent::GetSource(const RPGAbilitySpecsPtr& specs) const { return specs ? specs->Source.Get() : nullptr; }
Core::Actor* RPGAbilitiesComponent::GetTarget(const RPGAbilitySpecsPtr& specs) const { return specs ? specs->Target.Get() : nullptr; }

void RPGAbilitiesComponent::Reset()
{
    BaseActorComponent::Reset();
    _abilitiesParent = GetGameObject();
    // The search starts at the actor's object, so modules on sibling objects are found as well;
    // without an actor it starts at this component's own object. The cues component must sit on
    // that root itself.
    Engine::GameObject* root = Actor() ? Actor()->GetGameObject() : GetGameObject();
    _attributesModule = root->GetComponentInChildren<RPGAttributesComponent>(true);
    _effectsModule = root->GetComponentInChildren<RPGEffectsComponent>(true);
    _cuesModule = root->GetComponent<RPGCuesComponent>();
}

void RPGAbilitiesComponent::Deinitialize()
{
    BaseActorComponent::Deinitialize();
    // The slots stay in the map, so pointers to them remain valid, but they lose their ability and
    // stop listening to input.
    for (auto& [id, slot] : _abilitySlots) {
        slot->UnregisterAbility();
        slot->UnregisterInput();
    }
}

} // namespace Korrin::RPG::Abilities
