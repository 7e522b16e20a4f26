/*
 * Translates effect instances into modifiers on an actor's attribute aggregators and takes them
 * back. AddOrGet sends persistent effects through an Entry in _map, which remembers the modifier
 * handles it received, while other effects go in as instant modifiers and leave no record.
 * RemoveStack lowers the recorded stacks to match the instance, and Remove withdraws them
 * altogether. RemoveStack must therefore be called after the instance's own stack count has
 * dropped. Changes take effect through a recalculation on the attributes component.
 */
#include "framework/RPG/RPGEffectAggregator.h"

#include <algorithm>
#include <set>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG {

namespace {

// An actor without a tags component holds no tags.
bool Holds(const Core::Actor* actor, const std::vector<RPGModifierTags>& requirements)
{
    // A missing actor passes even when requirements exist; the tag tests apply only to an actor
    // that is there.
    if (!actor || requirements.empty()) return true;
    const auto* tags = actor->GetComponentFromLocator<RPGTagsComponent>();
    // Entries combine with AND: one entry that lacks a required tag or meets an ignored one
    // rejects the modifier.
    for (const RPGModifierTags& entry : requirements) {
        const bool all = tags ? tags->HasAllOfTags(&entry.RequireTags) : entry.RequireTags.empty();
        const bool any = tags ? tags->HasAnyOfTags(&entry.IgnoreTags) : false;
        if (!all || any) return false;
    }
    return true;
}

bool IsPersistent(const RPGEffectSpecs& specs)
{
    // The period is evaluated for this instance, so the same effect record can be persistent for
    // one instance and periodic for another.
    return specs.EffectEntity->DurationPolicy != RPGEffectDurationPolicy::Instant && specs.EffectEntity->Period.Evaluate(specs) == 0.0f;
}

} // namespace

RPGEffectAggregator::RPGEffectAggregator(RPGAttributesComponent* attributesModule, bool log) : _attributesModule(attributesModule), _log(log) {}

void RPGEffectAggregator::Log(const std::string& message) const
{
    if (_log) Engine::Log::Info(message);
}

std::shared_ptr<RPGEffectAggregator::Entry> RPGEffectAggregator::Find(const RPGEffectSpecs& specs)
{
    for (const auto& entry : _map)
        if (*entry->Specs == specs) return entry;
    return nullptr;
}

RPGEffectAggregator::AttributeMod* RPGEffectAggregator::FindMod(Entry& entry, const RPGAttributeEntity& attribute)
{
    for (AttributeMod& mod : entry.Mods)
        if (*mod.Attribute == attribute) return &mod;
    return nullptr;
}

bool RPGEffectAggregator::MeetsTagRequirements(const RPGEffectSpecs& specs, const RPGAttributeModifier& modifier) const
{
    return Holds(specs.Source(), modifier.SourceTags) && Holds(specs.Target(), modifier.TargetTags);
}

void RPGEffectAggregator::AddOrGet(const std::shared_ptr<RPGEffectSpecs>& specs)
{
    RPGAttributesComponent* attributes = _attributesModule.Get();
    if (!specs || !specs->EffectEntity || !attributes) return;
    const RPGEffectEntity& effect = *specs->EffectEntity;
    const bool persistent = IsPersistent(*specs);
    Log(Engine::Format("{0} AddOrGet effect:{1} agregate:{2}", "RPGEffectAggregator", effect.Name, persistent));

    // Only persistent effects are looked up, because instant and periodic ones are never stored in
    // _map.
    std::shared_ptr<Entry> entry = persistent ? Find(*specs) : nullptr;
    const bool reapplication = entry != nullptr;
    std::set<std::int32_t> bumped; // attributes whose stacks this re-application already raised
    for (const RPGAttributeModifier& modifier : effect.Modifiers) {
        Aggregator* aggregator = nullptr;
        if (!modifier.Attribute || !MeetsTagRequirements(*specs, modifier) || !attributes->TryGetAggregator(modifier.Attribute.get(), aggregator))
            continue;
        if (persistent) {
            // The entry is created by the first modifier that passes its checks, so an effect
            // whose modifiers are all rejected leaves nothing in _map.
            if (!entry) {
                entry = std::make_shared<Entry>(Entry{specs, {}});
                _map.push_back(entry);
            }
            if (AttributeMod* existing = FindMod(*entry, *modifier.Attribute)) {
                // A re-application adds the stacks of one application, never past the instance's
                // stack count; a second modifier on one attribute within an application adds one.
                if (!reapplication) {
                    ++existing->Mod->Stacks;
                    ++existing->PerApplication;
                } else if (bumped.insert(modifier.Attribute->ID()).second) {
                    // With two modifiers on one attribute, PerApplication is 2. At three instance
                    // stacks the limit is 6, so 4 modifier stacks become 6. Applying again at a
                    // full stack computes min(8, 6) and stays at 6. The inner max keeps a
                    // re-application from lowering the value.
                    const std::int32_t limit = existing->PerApplication * specs->StackCount();
                    existing->Mod->Stacks = std::min(existing->Mod->Stacks + existing->PerApplication, std::max(limit, existing->Mod->Stacks));
                }
                // Stacks was changed on the modifier itself, behind the aggregator's back, so its
                // cached result has to be marked stale.
                aggregator->SetAggregatedModsDirty();
                Log(Engine::Format("{0} AddOrGet AddAggregatedMod  stacks++", "RPGEffectAggregator"));
            } else {
                const float magnitude = modifier.ModifierMagnitude.Evaluate(*specs);
                // The magnitude is fixed when the modifier is first added; re-applications raise
                // Stacks without evaluating it again. The returned handle is what Remove later
                // passes to RemoveMod.
                entry->Mods.push_back(AttributeMod{modifier.Attribute, aggregator->AddAggregatedMod(magnitude, modifier.Operation), 1});
                Log(Engine::Format("{0} AddOrGet AddAggregatedMod attr:{1} value:{2}", "RPGEffectAggregator", modifier.Attribute->Name, magnitude));
            }
        } else {
            // The magnitude is evaluated anew on each periodic tick, and no handle is kept, so
            // Remove cannot undo these changes.
            const float magnitude = modifier.ModifierMagnitude.Evaluate(*specs);
            aggregator->AddInstantMod(magnitude, modifier.Operation);
            Log(Engine::Format("{0} AddOrGet AddInstantMod attr:{1} value:{2}", "RPGEffectAggregator", modifier.Attribute->Name, magnitude));
        }
        // With this flag the attribute is recalculated before the next modifier is evaluated;
        // otherwise one recalculation after the loop covers them all.
        if (effect.ImmediateRecalculateAttributes) attributes->RecalculateAttribute(attributes->GetAttributeForEntity(modifier.Attribute.get()));
    }
    if (!effect.ImmediateRecalculateAttributes) attributes->RecalculateAttributes(!persistent, specs.get());
}

void RPGEffectAggregator::Remove(const std::shared_ptr<RPGEffectSpecs>& specs)
{
    RPGAttributesComponent* attributes = _attributesModule.Get();
    if (!specs) return;
    auto it = std::find_if(_map.begin(), _map.end(), [&](const auto& e) { return *e->Specs == *specs; });
    if (it == _map.end()) return;
    // The entry is moved to a local and erased before recalculating, so listeners that call back
    // find this effect already gone, while the handles stay alive for the loop.
    const std::shared_ptr<Entry> entry = std::move(*it);
    _map.erase(it);
    // The record is dropped even when the attributes component no longer exists; only the work on
    // aggregators is skipped.
    if (!attributes) return;
    for (const AttributeMod& mod : entry->Mods) {
        Aggregator* aggregator = nullptr;
        if (!attributes->TryGetAggregator(mod.Attribute.get(), aggregator)) continue;
        aggregator->RemoveMod(mod.Mod);
        aggregator->SetAggregatedModsDirty();
    }
    attributes->RecalculateAttributes(false, specs.get());
}

void RPGEffectAggregator::RemoveStack(const std::shared_ptr<RPGEffectSpecs>& specs)
{
    RPGAttributesComponent* attributes = _attributesModule.Get();
    const std::shared_ptr<Entry> entry = specs ? Find(*specs) : nullptr;
    if (!entry || !attributes) return;
    bool changed = false;
    for (AttributeMod& mod : entry->Mods) {
        // If two modifiers share an attribute and the instance falls from three stacks to two, the
        // limit is 4 and 6 modifier stacks become 4. StackCount is at least 1, so the limit never
        // reaches zero here.
        const std::int32_t limit = mod.PerApplication * specs->StackCount();
        // An attribute can hold fewer stacks than the limit, for example when tag requirements
        // failed on one application. It is left as it is.
        if (mod.Mod->Stacks <= limit) continue;
        mod.Mod->Stacks = limit;
        Aggregator* aggregator = nullptr;
        if (attributes->TryGetAggregator(mod.Attribute.get(), aggregator)) aggregator->SetAggregatedModsDirty();
        changed = true;
    }
    if (changed) attributes->RecalculateAttributes(false, specs.get());
}

// Returns a new list holding only persistent effects with at least one modifier in place, in the
// order they were first added.
std::vector<std::shared_ptr<RPGEffectSpecs>> RPGEffectAggregator::GetAllEffects() const
{
    std::vector<std::shared_ptr<RPGEffectSpecs>> effects;
    for (const auto& entry : _map) effects.push_back(entry->Specs);
    return effects;
}

} // namespace Korrin::RPG
