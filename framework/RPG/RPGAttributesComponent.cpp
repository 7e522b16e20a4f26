/*
 * Creates an actor's attributes from its sets and turns pending modifiers into base and current
 * values. Each attribute is paired by entity ID with an aggregator; a recalculation asks that
 * aggregator for a new base value, then for a new current value, and passes both through the clamp
 * hooks before storing them. Initialize must run before lookups find anything, and Deinitialize
 * zeroes the values but keeps the objects, so a later Initialize reuses them. Changes to a base
 * value or to modifiers reach the current value only through a recalculation.
 */
#include "framework/RPG/RPGAttributesComponent.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "framework/RPG/RPGEffectSpecs.h"

namespace Korrin::RPG {

namespace {
const std::string& NameOf(const RPGAttribute* attribute)
{
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none = "null";
    return attribute && attribute->AttributeEntity() ? attribute->AttributeEntity()->Name : none;
}
} // namespace

RPGAttribute* RPGAttributesComponent::GetAttributeByEntityID(std::int32_t id) const
{
    auto it = _attributesDict.find(id);
    return it == _attributesDict.end() ? nullptr : it->second;
}

RPGAttribute* RPGAttributesComponent::GetAttributeForEntity(const RPGAttributeEntity* entity) const
{
    return entity ? GetAttributeByEntityID(entity->ID()) : nullptr;
}

float RPGAttributesComponent::GetCurrentValue(std::int32_t id) const
{
    auto* attribute = GetAttributeByEntityID(id);
    // An attribute the component lacks reads as 0, just like one whose value is 0; callers that
    // need the difference must look up the attribute itself.
    return attribute ? attribute->CurrentValue() : 0.0f;
}

float RPGAttributesComponent::GetCurrentValue(const RPGAttributeEntity* entity) const
{
    auto* attribute = GetAttributeForEntity(entity);
    return attribute ? attribute->CurrentValue() : 0.0f;
}

float RPGAttributesComponent::GetBaseValue(std::int32_t id) const
{
    auto* attribute = GetAttributeByEntityID(id);
    return attribute ? attribute->BaseValue() : 0.0f;
}

float RPGAttributesComponent::GetBaseValue(const RPGAttributeEntity* entity) const
{
    auto* attribute = GetAttributeForEntity(entity);
    return attribute ? attribute->BaseValue() : 0.0f;
}

float RPGAttributesComponent::GetBonusValue(std::int32_t id) const
{
    auto* attribute = GetAttributeByEntityID(id);
    // The bonus is what lies on top of the base: current 13 over base 10 gives 3. It is negative
    // when the current value is lower, and outdated until a pending change has been recalculated.
    return attribute ? attribute->CurrentValue() - attribute->BaseValue() : 0.0f;
}

float RPGAttributesComponent::GetBonusValue(const RPGAttributeEntity* entity) const
{
    auto* attribute = GetAttributeForEntity(entity);
    return attribute ? attribute->CurrentValue() - attribute->BaseValue() : 0.0f;
}

bool RPGAttributesComponent::TryGetAggregator(const RPGAttributeEntity* entity, Aggregator*& aggregator) const
{
    // Cleared first, so the caller never keeps an old pointer after a false answer.
    aggregator = nullptr;
    if (entity) {
        auto it = _aggregators.find(entity->ID());
        if (it != _aggregators.end()) aggregator = it->second.get();
    }
    if (_log) LogInfo(Engine::Format("TryGetAggregator {0} {1}", entity ? entity->Name : std::string("null"), aggregator != nullptr));
    return aggregator != nullptr;
}

void RPGAttributesComponent::RecalculateAttribute(std::int32_t id, const RPGEffectSpecs* effectSpecs)
{
    RecalculateAttribute(GetAttributeByEntityID(id), false, effectSpecs);
}

void RPGAttributesComponent::RecalculateAttribute(RPGAttribute* attribute, const RPGEffectSpecs* effectSpecs)
{
    // The explicit false selects the protected three-argument overload; without it this method
    // would call itself without end.
    RecalculateAttribute(attribute, false, effectSpecs);
}

void RPGAttributesComponent::RecalculateAttributes(bool rpgEffectExecute, const RPGEffectSpecs* effectSpecs)
{
    if (!effectSpecs || !effectSpecs->EffectEntity) return;
    // A modifier whose attribute is unset or not on this actor resolves to null, which the
    // recalculation ignores, so one effect can name attributes that only some actors have.
    for (const RPGAttributeModifier& modifier : effectSpecs->EffectEntity->Modifiers)
        RecalculateAttribute(GetAttributeForEntity(modifier.Attribute.get()), rpgEffectExecute, effectSpecs);
}

std::string RPGAttributesComponent::LogPrefix() const
{
    const Core::Actor* actor = Actor();
    const std::string actorName = actor && actor->GetGameObject() ? actor->GetGameObject()->Name() : std::string("null");
    return Engine::Format("Actor:{0} {1}", actorName, "RPGAttributesComponent");
}

void RPGAttributesComponent::RecalculateAttribute(RPGAttribute* attribute, bool rpgEffectExecute, const RPGEffectSpecs* effectSpecs)
{
    if (!attribute) return;
    // An attribute without an entity gets the end iterator, so the next check covers both that
    // case and a missing aggregator.
    auto found = attribute->AttributeEntity() ? _aggregators.find(attribute->AttributeEntity()->ID()) : _aggregators.end();
    if (found == _aggregators.end()) return;
    Aggregator* agg = found->second.get();

    if (_log && (attribute->IsDirty() || agg->IsAggregatedModsDirty() || agg->IsInstantModsDirty()))
        LogInfo(Engine::Format("{0} TryRecalculateAttribute {1}", LogPrefix(), NameOf(attribute)));

    // Base step: instant modifiers are consumed even when the execution is vetoed.
    if (attribute->IsDirty() || agg->IsInstantModsDirty()) {
        // Evaluated before the veto because PreGameplayEffectExecute is given the resulting value
        // to judge. Outside an effect execution the hook is not asked at all.
        float value = agg->EvaluateInstantModsWithBase(attribute->BaseValue(), attribute->IsDirty());
        if (!rpgEffectExecute || PreGameplayEffectExecute(attribute, value, effectSpecs)) {
            const float old = attribute->BaseValue();
            // The hook takes the value by reference, so clamping happens before storing: with a
            // Max attribute at 100, an evaluated 120 is stored, logged and reported as 100.
            PreAttributeBaseValueChange(attribute, old, value);
            attribute->SetBaseValue(value);
            if (_log) LogInfo(Engine::Format("{0} SetAttributeBaseValue {1} to:{2} from:{3}", LogPrefix(), NameOf(attribute), value, old));
            // Runs between the two steps: listeners see the new base value, while the current
            // value is still the old one.
            if (rpgEffectExecute) PostGameplayEffectExecute(attribute, value, effectSpecs);
            PostAttributeBaseValueChange(attribute, old, value);
        }
    }

    // Current step: always after a base change, since setting the base marks the attribute dirty.
    if (attribute->IsDirty() || agg->IsAggregatedModsDirty()) {
        const float old = attribute->CurrentValue();
        // Reads the base value again, so the current value builds on the clamped base and not on
        // the raw result of the first step.
        float value = agg->EvaluateAggregatedModsWithBase(attribute->BaseValue(), attribute->IsDirty());
        // The current value is clamped separately: if the modifiers bring it to 130 and Max is
        // 100, it is stored as 100 and the base value stays as it was.
        PreAttributeCurrentValueChange(attribute, old, value);
        attribute->SetCurrentValue(value);
        if (_log) LogInfo(Engine::Format("{0} SetAttributeCurrentValue {1} to:{2} from:{3}", LogPrefix(), NameOf(attribute), value, old));
        PostAttributeCurrentValueChange(attribute, old, value);
    }

    // Cleared only at the end because both steps read the flag; clearing it between them could
    // leave the current value behind a changed base.
    attribute->SetDirty(false);
}

void RPGAttributesComponent::PreAttributeBaseValueChange(RPGAttribute* attribute, float /*oldValue*/, float& newValue)
{
    newValue = ClampAttribute(attribute, newValue);
}

void RPGAttributesComponent::PreAttributeCurrentValueChange(RPGAttribute* attribute, float /*oldValue*/, float& newValue)
{
    newValue = ClampAttribute(attribute, newValue);
}

void RPGAttributesComponent::PostAttributeBaseValueChange(RPGAttribute*, float, float) {}

void RPGAttributesComponent::PostAttributeCurrentValueChange(RPGAttribute*, float, float) {}

bool RPGAttributesComponent::PreGameplayEffectExecute(RPGAttribute*, float, const RPGEffectSpecs*)
{
    // Allows every execution by default; a derived component overrides this to refuse one.
    return true;
}

void RPGAttributesComponent::PostGameplayEffectExecute(RPGAttribute* attribute, float value, const RPGEffectSpecs* specs)
{
    // The event is raised by the hook itself, so an override must call this version to keep
    // listeners informed.
    OnPostGameplayEffectExecute.Raise(RPGAttributeEffectExecutionData{attribute, value, specs});
}

// Limits are live values of other attributes; a clamp entry holds its attribute at 0 or above
// unless it names a Min attribute.
float RPGAttributesComponent::ClampAttribute(RPGAttribute* attribute, float value)
{
    if (!attribute || !attribute->AttributeEntity() || !_attributeSets) return value;
    for (const auto& set : *_attributeSets) {
        if (!set) continue;
        const RPGAttributeClamp* clamp = set->GetClamp(*attribute->AttributeEntity());
        if (!clamp) continue;
        // Because limits are read live, lowering a Max attribute from 100 to 80 leaves another
        // attribute at 90 until that one is recalculated with something pending.
        const float min = clamp->Min ? GetCurrentValue(clamp->Min.get()) : 0.0f;
        // The first limit crossed decides the result; a value within one set's limits goes on to
        // the next set.
        if (value < min) return min;
        if (clamp->Max) {
            const float max = GetCurrentValue(clamp->Max.get());
            if (value > max) return max;
        }
    }
    return value;
}

void RPGAttributesComponent::Initialize()
{
    BaseActorComponent::Initialize();
    if (_attributeSet) {
        if (!_attributeSets) _attributeSets = std::make_unique<std::vector<std::shared_ptr<RPGAttributeSetEntity>>>();
        // Once only, so a second initialisation does not list the set again.
        if (std::find(_attributeSets->begin(), _attributeSets->end(), _attributeSet) == _attributeSets->end())
            _attributeSets->push_back(_attributeSet);
    }
    // Without sets the component stays empty: lookups answer null and values read as 0.
    if (!_attributeSets) return;

    // Built only once. Attributes and aggregators survive Deinitialize, so pointers to them stay
    // valid when the actor is initialised again.
    if (_attributes.empty()) {
        for (const auto& set : *_attributeSets) {
            if (!set) continue;
            for (const RPGAttributeSetData& entry : set->Attributes) {
                if (!entry.Attribute) continue;
                const std::int32_t id = entry.Attribute->ID();
                // An attribute ID may occur only once across all sets, since both maps are keyed
                // by it; a repeat throws.
                if (_attributesDict.count(id))
                    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(id));
                auto attribute = std::make_unique<RPGAttribute>(entry.Attribute, 0.0f, entry.Replicated);
                // The map borrows the pointer before ownership moves to _attributes. The object
                // stays at its address when that vector grows.
                _attributesDict.emplace(id, attribute.get());
                _attributes.push_back(std::move(attribute));
                _aggregators.emplace(id, std::make_unique<Aggregator>(entry.Attribute, _log));
            }
        }
    }

    // Outside the creation block because Deinitialize removes these subscriptions, so reused
    // attributes need them again.
    for (const auto& attribute : _attributes) {
        attribute->OnBaseValueChanged.Subscribe(Engine::Bind<&RPGAttributesComponent::ForwardBaseValueChanged>(this));
        attribute->OnCurrentValueChanged.Subscribe(Engine::Bind<&RPGAttributesComponent::ForwardCurrentValueChanged>(this));
    }
}

void RPGAttributesComponent::Deinitialize()
{
    BaseActorComponent::Deinitialize();
    for (const auto& attribute : _attributes) {
        attribute->OnBaseValueChanged.Unsubscribe(Engine::Bind<&RPGAttributesComponent::ForwardBaseValueChanged>(this));
        attribute->OnCurrentValueChanged.Unsubscribe(Engine::Bind<&RPGAttributesComponent::ForwardCurrentValueChanged>(this));
        attribute->Reset();
    }
    // Aggregators are emptied, not removed, because Initialize does not create them again for
    // existing attributes.
    for (auto& [id, aggregator] : _aggregators) aggregator->Clear();
}

} // namespace Korrin::RPG
