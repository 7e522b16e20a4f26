/*
 * Declares the component through which effects reach an actor and leave it again. An instance
 * comes in as a shared pointer through TryApplyEffect, can sit in ActiveEffectsData while it
 * lasts, and goes out through RemoveEffect, with three events for additions, changes and removals.
 * The list, the timer routines and the events all use the same pointer type, so they can refer to
 * one instance, which lives as long as one of them holds it. Tags, attributes and cues are reached
 * through references to other components.
 */
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGCueEvent.h"
#include "framework/RPG/RPGCuesComponent.h"
#include "framework/RPG/RPGEffectAggregator.h"
#include "framework/RPG/RPGEffectData.h"
#include "framework/RPG/RPGEffectSpecs.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG {

using RPGEffectSpecsPtr = std::shared_ptr<RPGEffectSpecs>;

// Applies effect instances to its actor, keeps the lasting ones, stacks repeated applications,
// runs their duration and period timers on game time and undoes everything when one ends.
class RPGEffectsComponent : public Core::BaseActorComponent {
public:
    // Listeners get the shared pointer itself, so one that copies it keeps the instance alive even
    // after the effect has been removed.
    Engine::Event<const RPGEffectSpecsPtr&> OnEffectAdded;
    Engine::Event<const RPGEffectSpecsPtr&> OnEffectRemoved;
    Engine::Event<const RPGEffectSpecsPtr&> OnEffectChanged;

    void Reset() override;
    void Initialize() override;
    void Deinitialize() override;
    void InitializeDependencies() override;

    // Even an empty vector engages the optional, so asking for no effects stays distinct from
    // never having set any.
    void SetInitialValues(std::vector<RPGEffectData> initialEffects) { _initialEffects = std::move(initialEffects); }
    void TryApplyInitialEffects();
    // The applied instance is the existing stack when the incoming one stacked onto it.
    bool TryApplyEffect(const RPGEffectSpecsPtr& specs, RPGEffectSpecsPtr& applied);
    bool TryApplyEffect(const RPGEffectSpecsPtr& specs);
    bool CanApplyEffect(const RPGEffectSpecs& specs) const;
    // False when an Add modifier would take its attribute below 0 (ability costs).
    bool CanApplyCostEffect(const RPGEffectSpecs& specs) const;

    void RemoveEffect(const RPGEffectSpecsPtr& specs, bool expired);
    // A natural end takes the same road as a forced removal; only the flag tells the two apart.
    void Expired(const RPGEffectSpecsPtr& specs) { RemoveEffect(specs, true); }
    void RemoveEffectsWithAssetTag(const std::shared_ptr<RPGTagEntity>& tag);
    void RemoveEffectsWithAssetTags(const RPGTagList* tags);
    void RemoveEffectsWithGrantedTags(const RPGTagList* tags);
    void RemoveAllEffects();
    bool TryGetActiveEffect(const RPGEffectEntity* entity, std::int32_t level, RPGEffectSpecsPtr& specs) const;

    void ApplyAttributeModifiers(const RPGEffectSpecsPtr& specs);
    void RemoveAttributeModifiers(const RPGEffectSpecsPtr& specs);
    void AddCues(const RPGEffectSpecsPtr& specs);
    void RemoveCues(const RPGEffectSpecsPtr& specs);
    void ExecuteCues(const RPGEffectSpecsPtr& specs);
    void StartOrRestartCountdown(const RPGEffectSpecsPtr& specs);
    void StopCountdown(const RPGEffectSpecsPtr& specs);
    void StartOrRestartPeriod(const RPGEffectSpecsPtr& specs);
    void StopPeriod(const RPGEffectSpecsPtr& specs);
    void NotifyEffectAdded(const RPGEffectSpecsPtr& specs) { OnEffectAdded.Raise(specs); }
    void NotifyEffectChanged(const RPGEffectSpecsPtr& specs) { OnEffectChanged.Raise(specs); }
    void NotifyEffectRemoved(const RPGEffectSpecsPtr& specs) { OnEffectRemoved.Raise(specs); }

    std::vector<RPGEffectSpecsPtr> ActiveEffectsData;

    // Set on the actor template.
    Engine::Ref<RPGTagsComponent> _tagsModule;
    Engine::Ref<RPGAttributesComponent> _attributesModule;
    Engine::Ref<RPGCuesComponent> _cuesModule;
    std::optional<std::vector<RPGEffectData>> _defaultInitialEffects;


protected:
    // These three can be overridden, while TryActivateOrUpdate and TryDeactivateOrUpdate are
    // private and not virtual, so a subclass adds behaviour around stacking without replacing the
    // stacking itself.
    virtual void PreApplyEffect(const RPGEffectSpecsPtr& specs);
    virtual void PostApplyEffect(const RPGEffectSpecsPtr& specs);
    virtual void PeriodTicked(const RPGEffectSpecsPtr& specs);

private:
    // The active instance the incoming one became or stacked onto; isNew when no stack existed.
    RPGEffectSpecsPtr TryActivateOrUpdate(const RPGEffectSpecsPtr& specs, bool& isNew);
    bool TryDeactivateOrUpdate(const RPGEffectSpecsPtr& specs, bool expired);
    bool IsActive(const RPGEffectSpecs& specs) const;
    double Now();
    void LogEffect(const char* what, const RPGEffectSpecs& specs) const;
    void HandleCueEvent(const RPGEffectSpecsPtr& specs, RPGCueEvent event);
    void OnTagStateChanged(const RPGTagState&) {}
    // The pointer is taken by value because the routine outlasts the call that starts it; a
    // reference to the caller's pointer could dangle while the timer waits.
    Engine::Routine IE_Countdown(RPGEffectSpecsPtr specs, float duration);
    Engine::Routine IE_Period(RPGEffectSpecsPtr specs, float period);

    std::optional<std::vector<RPGEffectData>> _initialEffects;
    // Owned by this component alone, which also means the component can't be copied.
    std::unique_ptr<RPGEffectAggregator> _activeEffectAttributeAggregator;
};

} // namespace Korrin::RPG
