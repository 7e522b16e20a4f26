/*
 * Applies, stacks, times and removes the effects on one actor. TryApplyEffect checks the tags,
 * then either adds the instance to ActiveEffectsData or folds it into a matching stack, and from
 * there drives tags, modifiers, cues and the two timers. Lasting effects reach the aggregator
 * through PeriodTicked, instant ones directly. Removal and expiry meet in TryDeactivateOrUpdate,
 * which takes a stack, refreshes the duration or tears the instance down. The module references
 * set in Reset must be in place before Initialize builds the aggregator.
 */
#include "framework/RPG/RPGEffectsComponent.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/Core/Actor.h"

namespace Korrin::RPG {

namespace {
std::string NameOf(const Core::Actor* actor)
{
    return actor && actor->GetGameObject() ? actor->GetGameObject()->Name() : std::string("null");
}
} // namespace

void RPGEffectsComponent::Reset()
{
    BaseActorComponent::Reset();
    Core::Actor* actor = Actor();
    if (!actor) return;
    Engine::GameObject* object = actor->GetGameObject();
    _tagsModule = object->GetComponentInChildren<RPGTagsComponent>(true);
    _attributesModule = object->GetComponentInChildren<RPGAttributesComponent>(true);
    _cuesModule = object->GetComponentInChildren<RPGCuesComponent>(true);
}

void RPGEffectsComponent::Initialize()
{
    BaseActorComponent::Initialize();
    _activeEffectAttributeAggregator = std::make_unique<RPGEffectAggregator>(_attributesModule.Get(), _log);
    // Ongoing tag requirements are content only: the listener has nothing to do yet.
    if (RPGTagsComponent* tags = _tagsModule.Get()) tags->OnTagStateChanged.Subscribe(Engine::Bind<&RPGEffectsComponent::OnTagStateChanged>(this));
}

void RPGEffectsComponent::InitializeDependencies()
{
    BaseActorComponent::InitializeDependencies();
    // Only the side with state authority applies the initial effects.
    if (HasStateAuthority()) TryApplyInitialEffects();
}

void RPGEffectsComponent::Deinitialize()
{
    BaseActorComponent::Deinitialize();
    // Unsubscribing comes before the removals, so the granted tags they take away do not call back
    // into this component.
    if (RPGTagsComponent* tags = _tagsModule.Get()) tags->OnTagStateChanged.Unsubscribe(Engine::Bind<&RPGEffectsComponent::OnTagStateChanged>(this));
    RemoveAllEffects();
}

void RPGEffectsComponent::TryApplyInitialEffects()
{
    // Defaults are applied before the component's own list. An effect in both lists is applied
    // twice, with the actor as instigator and target each time.
    for (const auto* list : {&_defaultInitialEffects, &_initialEffects}) {
        if (!*list) continue;
        for (const RPGEffectData& data : **list)
            TryApplyEffect(std::make_shared<RPGEffectSpecs>(data.EffectEntity, data.Level, Actor(), Actor()));
    }
}

double RPGEffectsComponent::Now()
{
    auto clock = GameTimeProvider();
    return clock ? clock->Time() : 0.0;
}

void RPGEffectsComponent::LogEffect(const char* what, const RPGEffectSpecs& specs) const
{
    if (!_log) return;
    LogInfo(Engine::Format("Actor:{0} Component:{1} {2}:{3} Level:{4} Instigator:{5} Target:{6}", NameOf(Actor()), "RPGEffectsComponent", what,
                           specs.EffectEntity ? specs.EffectEntity->Name : std::string("null"), specs.Level, NameOf(specs.Instigator()),
                           NameOf(specs.Target())));
}

bool RPGEffectsComponent::CanApplyEffect(const RPGEffectSpecs& specs) const
{
    if (!specs.EffectEntity) return false;
    const RPGTagList& required = specs.EffectEntity->Tags.ApplicationTagRequirements;
    const RPGTagsComponent* tags = _tagsModule.Get();
    // Without a tags component only effects that require no tags can be applied.
    return tags ? tags->HasAllOfTags(&required) : required.empty();
}

bool RPGEffectsComponent::CanApplyCostEffect(const RPGEffectSpecs& specs) const
{
    // An effect without a record costs nothing and passes.
    if (!specs.EffectEntity) return true;
    const RPGAttributesComponent* attributes = _attributesModule.Get();
    for (const RPGAttributeModifier& modifier : specs.EffectEntity->Modifiers) {
        if (modifier.Operation != ModifierOperation::Add) continue;
        const float current = attributes ? attributes->GetCurrentValue(modifier.Attribute.get()) : 0.0f;
        // A modifier of -10 on a current value of 10 gives 0 and passes; -15 gives -5 and fails.
        // Without an attributes component the current value counts as 0, so a negative amount
        // fails.
        if (modifier.ModifierMagnitude.Evaluate(specs) + current < 0) return false;
    }
    return true;
}

bool RPGEffectsComponent::TryApplyEffect(const RPGEffectSpecsPtr& specs)
{
    RPGEffectSpecsPtr applied;
    return TryApplyEffect(specs, applied);
}

bool RPGEffectsComponent::TryApplyEffect(const RPGEffectSpecsPtr& incoming, RPGEffectSpecsPtr& applied)
{
    applied.reset();
    if (!incoming || !CanApplyEffect(*incoming)) return false;
    const RPGEffectEntity& effect = *incoming->EffectEntity;
    LogEffect("ApplyEffect", *incoming);
    PreApplyEffect(incoming);
    // Removals run before the new instance is listed, so an effect whose own asset tags appear in
    // its removal list does not hit the instance being applied.
    RemoveEffectsWithAssetTags(&effect.Tags.RemoveEffectWithTags);
    incoming->StartTime = Now();

    bool isNew = false;
    RPGEffectSpecsPtr instance = TryActivateOrUpdate(incoming, isNew);
    const bool instant = effect.DurationPolicy == RPGEffectDurationPolicy::Instant;
    if (isNew) {
        NotifyEffectAdded(instance);
        // Tags are granted before modifiers are applied, so a modifier's tag requirements on this
        // actor already see them.
        if (RPGTagsComponent* tags = _tagsModule.Get()) tags->AddTags(&effect.Tags.GrantedTags);
        // Lasting effects are skipped here because StartOrRestartPeriod applies their modifiers
        // below.
        if (instant) ApplyAttributeModifiers(instance);
        StartOrRestartCountdown(instance);
        AddCues(instance);
        if (instant) ExecuteCues(instance);
        StartOrRestartPeriod(instance);
    } else {
        // Granted tags are not added again for a further stack, since they are removed only once,
        // when the whole instance goes.
        NotifyEffectChanged(instance);
        if (effect.StackDurationPolicy == RPGEffectStackingDurationPolicy::RefreshOnSuccessfulApplication) StartOrRestartCountdown(instance);
        if (!effect.SuppressStackingCues) AddCues(instance);
        // With a period of 0 this restart is also what raises the modifier stacks, by way of
        // PeriodTicked and AddOrGet.
        if (effect.StackPeriodResetPolicy == RPGEffectStackingPeriodPolicy::ResetOnSuccessfulApplication) StartOrRestartPeriod(instance);
    }
    PostApplyEffect(instance);
    // An instant effect is torn down in the same call: its tags go and its cues get Removed, while
    // its changes to base values stay.
    if (instant) TryDeactivateOrUpdate(instance, false);
    // For a further stack this is the instance that was already active, not the one passed in.
    applied = instance;
    return true;
}

RPGEffectSpecsPtr RPGEffectsComponent::TryActivateOrUpdate(const RPGEffectSpecsPtr& specs, bool& isNew)
{
    const RPGEffectEntity& effect = *specs->EffectEntity;
    isNew = true;
    // Instant effects never enter ActiveEffectsData, so they cannot be found as active or stacked.
    if (effect.DurationPolicy == RPGEffectDurationPolicy::Instant) return specs;
    if (!specs->IsStackable()) {
        ActiveEffectsData.push_back(specs);
        return specs;
    }
    // The match is by effect record alone. With AggregateBySource, applications from several
    // instigators still share one instance and differ only in their counts.
    auto found = std::find_if(ActiveEffectsData.begin(), ActiveEffectsData.end(),
                              [&](const RPGEffectSpecsPtr& active) { return active->EffectEntity && *active->EffectEntity == effect; });
    RPGEffectSpecsPtr stack = specs;
    if (found != ActiveEffectsData.end()) {
        // The incoming instance is dropped in favour of the active one, which keeps its own level
        // and instigator.
        stack = *found;
        isNew = false;
    } else {
        ActiveEffectsData.push_back(specs);
    }
    // This also runs for a new instance and brings its count from 0 to 1. The result is ignored,
    // so an application at the limit adds no stack but can still refresh the timers.
    if (effect.StackingType == RPGEffectStackingType::AggregateBySource)
        stack->TryIncreaseSourceStackCount(specs->Instigator());
    else
        stack->TryIncreaseTargetStackCount();
    return stack;
}

bool RPGEffectsComponent::IsActive(const RPGEffectSpecs& specs) const
{
    return std::any_of(ActiveEffectsData.begin(), ActiveEffectsData.end(), [&](const RPGEffectSpecsPtr& active) { return *active == specs; });
}

// Returns true only when the instance was torn down; false also covers a stack that lives on with
// one count less or a new duration.
bool RPGEffectsComponent::TryDeactivateOrUpdate(const RPGEffectSpecsPtr& specs, bool expired)
{
    if (!specs || !specs->EffectEntity) return false;
    const RPGEffectEntity& effect = *specs->EffectEntity;
    const bool instant = effect.DurationPolicy == RPGEffectDurationPolicy::Instant;
    // An instance that is no longer active was already undone: its tags must not go twice.
    if (!instant && !IsActive(*specs)) return false;

    if (!instant && specs->IsStackable()) {
        // An explicit removal takes one stack whatever the expiration policy is; the policy is
        // consulted only on expiry.
        bool takeStack = !expired;
        if (expired) {
            switch (effect.StackExpirationPolicy) {
            case RPGEffectStackingExpirationPolicy::ClearEntireStack: break;
            case RPGEffectStackingExpirationPolicy::RefreshDuration: StartOrRestartCountdown(specs); return false;
            case RPGEffectStackingExpirationPolicy::RemoveSingleStackAndRefreshDuration: takeStack = true; break;
            }
        }
        if (takeStack) {
            const std::int32_t old = effect.StackingType == RPGEffectStackingType::AggregateBySource ? specs->DecreaseSourceStackCount(specs->Instigator())
                                                                                                    : specs->DecreaseTargetStackCount();
            // The value is the count before the decrease. From 3 it is 3, and the instance stays
            // with 2; from 1 it is 1, and the teardown below follows.
            if (old > 1) {
                // The attribute follows the stack count down.
                if (_activeEffectAttributeAggregator) _activeEffectAttributeAggregator->RemoveStack(specs);
                StartOrRestartCountdown(specs);
                return false;
            }
        }
    }

    LogEffect("RemoveEffect", *specs);
    // The timers stop first, so no tick can apply modifiers again while the instance is being
    // undone.
    StopPeriod(specs);
    StopCountdown(specs);
    if (RPGTagsComponent* tags = _tagsModule.Get()) tags->RemoveTags(&effect.Tags.GrantedTags);
    RemoveAttributeModifiers(specs);
    RemoveCues(specs);
    auto it = std::find_if(ActiveEffectsData.begin(), ActiveEffectsData.end(), [&](const RPGEffectSpecsPtr& active) { return *active == *specs; });
    if (it != ActiveEffectsData.end()) ActiveEffectsData.erase(it);
    // Listeners are told last, when the instance has already left ActiveEffectsData.
    NotifyEffectRemoved(specs);
    return true;
}

void RPGEffectsComponent::RemoveEffect(const RPGEffectSpecsPtr& specs, bool expired)
{
    if (specs) TryDeactivateOrUpdate(specs, expired);
}

void RPGEffectsComponent::RemoveEffectsWithAssetTag(const std::shared_ptr<RPGTagEntity>& tag)
{
    if (!tag) return;
    const RPGTagList tags{tag};
    RemoveEffectsWithAssetTags(&tags);
}

void RPGEffectsComponent::RemoveEffectsWithAssetTags(const RPGTagList* tags)
{
    if (!tags || tags->empty()) return;
    const auto snapshot = ActiveEffectsData; // removals change the list under the walk
    // Walks from the newest instance to the oldest; the copy also shares ownership, so an instance
    // removed on the way stays valid.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const RPGEffectSpecsPtr& specs = *it;
        for (const auto& tag : *tags)
            if (tag && specs->EffectEntity->Tags.HasAssetTagWithID(tag->ID())) {
                TryDeactivateOrUpdate(specs, false);
                // One matching tag is enough. Without the break, a stack matching two tags would
                // lose two counts in one call.
                break;
            }
    }
}

void RPGEffectsComponent::RemoveEffectsWithGrantedTags(const RPGTagList* tags)
{
    if (!tags || tags->empty()) return;
    // Same walk as for asset tags, again over a copy because TryDeactivateOrUpdate erases from the
    // live list.
    const auto snapshot = ActiveEffectsData;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const RPGEffectSpecsPtr& specs = *it;
        for (const auto& tag : *tags)
            if (tag && RPGEffectTags::HasTagWithID(specs->EffectEntity->Tags.GrantedTags, tag->ID())) {
                TryDeactivateOrUpdate(specs, false);
                break;
            }
    }
}

void RPGEffectsComponent::RemoveAllEffects()
{
    const auto snapshot = ActiveEffectsData;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) TryDeactivateOrUpdate(*it, false);
}

bool RPGEffectsComponent::TryGetActiveEffect(const RPGEffectEntity* entity, std::int32_t level, RPGEffectSpecsPtr& specs) const
{
    specs.reset();
    if (!entity) return false;
    // The first match in order of application wins. A stack is found under the level of the
    // application that created it.
    for (const RPGEffectSpecsPtr& active : ActiveEffectsData)
        if (active->EffectEntity && *active->EffectEntity == *entity && active->Level == level) {
            specs = active;
            return true;
        }
    return false;
}

void RPGEffectsComponent::ApplyAttributeModifiers(const RPGEffectSpecsPtr& specs)
{
    if (!specs || !specs->EffectEntity || specs->EffectEntity->Modifiers.empty() || !_activeEffectAttributeAggregator) return;
    LogEffect("ApplyAttributeModifiers", *specs);
    _activeEffectAttributeAggregator->AddOrGet(specs);
}

void RPGEffectsComponent::RemoveAttributeModifiers(const RPGEffectSpecsPtr& specs)
{
    if (!specs || !_activeEffectAttributeAggregator) return;
    LogEffect("RemoveAttributeModifiers", *specs);
    _activeEffectAttributeAggregator->Remove(specs);
}

void RPGEffectsComponent::HandleCueEvent(const RPGEffectSpecsPtr& specs, RPGCueEvent event)
{
    RPGCuesComponent* cues = _cuesModule.Get();
    if (!cues || !specs || !specs->EffectEntity) return;
    for (const RPGCueData& data : specs->EffectEntity->Cues) {
        // The tags of one cue entry share this object, so a socket pose written for one tag is
        // seen by the others. Context shares ownership of the instance and keeps it alive while
        // commands wait in the cue queue.
        auto parameters = std::make_shared<RPGCueParameters>();
        parameters->Instigator = specs->Instigator();
        parameters->Context = specs;
        for (const auto& tag : data.CueTags) cues->HandleGameplayCue(tag, event, parameters);
    }
}

void RPGEffectsComponent::AddCues(const RPGEffectSpecsPtr& specs)
{
    // OnActive goes out for all tags before WhileActive. If a cue object is still being made, the
    // cues component queues WhileActive until it is ready.
    HandleCueEvent(specs, RPGCueEvent::OnActive);
    HandleCueEvent(specs, RPGCueEvent::WhileActive);
}

void RPGEffectsComponent::RemoveCues(const RPGEffectSpecsPtr& specs)
{
    HandleCueEvent(specs, RPGCueEvent::Removed);
}

void RPGEffectsComponent::ExecuteCues(const RPGEffectSpecsPtr& specs)
{
    HandleCueEvent(specs, RPGCueEvent::Execute);
}

void RPGEffectsComponent::StartOrRestartCountdown(const RPGEffectSpecsPtr& specs)
{
    if (!specs || specs->EffectEntity->DurationPolicy != RPGEffectDurationPolicy::HasDuration) return;
    // The old countdown must end first, or the instance would have two and the earlier one would
    // still expire it.
    StopCountdown(specs);
    specs->StartTime = Now();
    // The duration is evaluated on each restart, so it can differ from the previous one.
    const float duration = specs->EffectEntity->DurationMagnitude.Evaluate(*specs);
    specs->ExpireRoutine = StartRoutine(IE_Countdown(specs, duration));
}

void RPGEffectsComponent::StopCountdown(const RPGEffectSpecsPtr& specs)
{
    if (specs && specs->ExpireRoutine.IsRunning()) StopRoutine(specs->ExpireRoutine);
    if (specs) specs->ExpireRoutine.Reset();
}

Engine::Routine RPGEffectsComponent::IE_Countdown(RPGEffectSpecsPtr specs, float duration)
{
    co_await Engine::WaitForSeconds{duration};
    // The handle is cleared before Expired runs, so a StopCountdown made from there does not try
    // to stop the routine it is called from.
    specs->ExpireRoutine.Reset();
    Expired(specs);
}

void RPGEffectsComponent::StartOrRestartPeriod(const RPGEffectSpecsPtr& specs)
{
    if (!specs || specs->EffectEntity->DurationPolicy == RPGEffectDurationPolicy::Instant) return;
    StopPeriod(specs);
    const float period = specs->EffectEntity->Period.Evaluate(*specs);
    // A period of 0 ticks once here, which is how persistent modifiers get applied. With a period
    // of 2 and execution on application, ticks come at 0, 2 and 4 seconds; without it, at 2 and 4.
    if (specs->EffectEntity->ExecutePeriodicEffectOnApplication || period == 0) PeriodTicked(specs);
    // Only a positive period gets a routine; a zero wait in the endless loop would tick without
    // pause.
    if (period <= 0) return;
    specs->PeriodRoutine = StartRoutine(IE_Period(specs, period));
}

void RPGEffectsComponent::StopPeriod(const RPGEffectSpecsPtr& specs)
{
    if (specs && specs->PeriodRoutine.IsRunning()) StopRoutine(specs->PeriodRoutine);
    if (specs) specs->PeriodRoutine.Reset();
}

Engine::Routine RPGEffectsComponent::IE_Period(RPGEffectSpecsPtr specs, float period)
{
    // The loop has no exit of its own and runs until StopPeriod ends it. The shared pointer
    // parameter keeps the instance alive until then.
    for (;;) {
        co_await Engine::WaitForSeconds{period};
        PeriodTicked(specs);
    }
}

// Called once the checks have passed, before any removals and before StartTime is set.
void RPGEffectsComponent::PreApplyEffect(const RPGEffectSpecsPtr&) {}

// Called after the tags, cues and timers are handled, but before an instant effect is torn down.
void RPGEffectsComponent::PostApplyEffect(const RPGEffectSpecsPtr&) {}

void RPGEffectsComponent::PeriodTicked(const RPGEffectSpecsPtr& specs)
{
    // Modifiers go first, so cue listeners react to attributes that have already changed.
    ApplyAttributeModifiers(specs);
    ExecuteCues(specs);
}

} // namespace Korrin::RPG
