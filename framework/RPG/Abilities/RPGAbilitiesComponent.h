#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/Abilities/BaseRPGAbilityBehaviour.h"
#include "framework/RPG/RPGAbilityData.h"
#include "framework/RPG/Abilities/RPGAbilitySlot.h"
#include "framework/RPG/Abilities/RPGAbilitySpecsChange.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGCuesComponent.h"
#include "framework/RPG/RPGEffectsComponent.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG::Abilities {

// The abilities an actor can activate, the input slots that activate them, and the rules of
// activation, blocking, cancelling, cost and cooldown. One ability per definition: a second
// grant of a definition already held updates its level and slot instead of adding another.
class RPGAbilitiesComponent : public Core::BaseActorComponent {
public:
    virtual RPGAbilitySpecsPtr AddActivatableAbility(const RPGAbilityData& data);
    virtual RPGAbilitySlot* GetOrCreateAbilitySlot(const std::string& slotID);
    virtual RPGAbilitySlot* CreateAbilitySlot(const std::string& slotID);
    virtual void SlotAbilityActivated(RPGAbilitySlot* slot);
    virtual bool TryActivateAbility(const RPGAbilitySpecsPtr& specs);
    virtual void ActivateAbility(const RPGAbilitySpecsPtr& specs);
    virtual void DeactivateAbility(const RPGAbilitySpecsPtr& specs);
    virtual bool CanActivateAbility(const RPGAbilitySpecsPtr& specs);

    const std::vector<RPGAbilitySpecsPtr>& ActivatableAbilities() const { return _activatableAbilities; }
    const std::map<std::string, std::unique_ptr<RPGAbilitySlot>>& AbilitiesSlots() const { return _abilitySlots; }
    BaseRPGAbilityBehaviour* GetBehaviour(const RPGAbilityEntity* ability) const;

    RPGAbilitySpecsPtr CreateAbilitySpecs(const RPGAbilityData& data);
    void DeactivateAbilitiesWithTag(const RPGTagList* tags);
    bool CheckAbilityBlockedTags(const RPGAbilitySpecsPtr& specs) const;
    static bool CheckActorTags(Core::Actor* actor, const RPGTagList& required, const RPGTagList& blocked);
    bool CheckCost(const RPGAbilitySpecsPtr& specs);
    bool TryCommitAbility(const RPGAbilitySpecsPtr& abilitySpecs, bool commitCost, bool commitCooldown);
    void CommitCooldown(const RPGAbilitySpecsPtr& specs);
    void CommitCost(const RPGAbilitySpecsPtr& specs);
    Core::Actor* GetOwner(const RPGAbilitySpecsPtr& specs) const;
    Core::Actor* GetSource(const RPGAbilitySpecsPtr& specs) const;
    Core::Actor* GetTarget(const RPGAbilitySpecsPtr& specs) const;

    void Reset() override;
    void Deinitialize() override;

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _abilitiesParent;
    Engine::Ref<RPGEffectsComponent> _effectsModule;
    Engine::Ref<RPGAttributesComponent> _attributesModule;
    Engine::Ref<RPGCuesComponent> _cuesModule;
    RPGAbilitySpecsChangeEvent OnActivatableAbilitiesChanged;
    RPGSlotAbilityActivatedEvent OnSlotAbilityActivated;

private:
    void InputPerformed(RPGAbilitySlot* slot);
    RPGTagsComponent* OwnerTags() const;
    void ApplyAbilityEffect(const RPGAbilitySpecsPtr& specs, const std::shared_ptr<RPGEffectEntity>& effect);

    std::vector<RPGAbilitySpecsPtr> _activatableAbilities;
    std::map<std::string, std::unique_ptr<RPGAbilitySlot>> _abilitySlots;
    std::map<const RPGAbilityEntity*, Engine::Ref<BaseRPGAbilityBehaviour>> _behaviours;
    // The activations whose owned tags are on the owner now, so a deactivation removes only what
    // its activation added.
    std::set<const RPGAbilitySpecs*> _ownedTagsHeld;
};

} // namespace Korrin::RPG::Abilities
