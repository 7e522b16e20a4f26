/*
 * Keeps the identity, stack counts and caller-set values of an effect instance. Stacks are counted
 * either in TargetStackCount or per actor in _sourcesStackCount, and StackCount picks the right
 * one by the effect's StackingType. The try-increase methods enforce StackingLimit, while the
 * decrease methods apply no lower bound and leave it to the caller to act on the count they
 * return.
 */
#include "framework/RPG/RPGEffectSpecs.h"

#include <algorithm>
#include <limits>

namespace Korrin::RPG {

namespace {
// Starts at the lowest value, so the first instance gets the one above it; wraps, never overflows.
std::uint32_t g_lastRuntimeID = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::min());

// The counter moves before it is read, so the first call returns -2147483647.
std::int32_t NextRuntimeID()
{
    return static_cast<std::int32_t>(++g_lastRuntimeID);
}
} // namespace

// A runtime ID passed in is used as it is and does not advance the counter.
RPGEffectSpecs::RPGEffectSpecs(std::shared_ptr<RPGEffectEntity> effectEntity, std::int32_t level, Core::Actor* instigator,
                               Core::Actor* target, Core::Actor* source, std::optional<std::int32_t> runtimeID)
    : EffectEntity(std::move(effectEntity)), Level(level), _runtimeID(runtimeID ? *runtimeID : NextRuntimeID()),
      _instigator(instigator), _target(target), _source(source)
{
}

bool RPGEffectSpecs::IsStackable() const
{
    return EffectEntity && EffectEntity->StackingType != RPGEffectStackingType::None;
}

bool RPGEffectSpecs::TryIncreaseTargetStackCount()
{
    if (!EffectEntity || TargetStackCount >= EffectEntity->StackingLimit) return false;
    ++TargetStackCount;
    return true;
}

bool RPGEffectSpecs::TryIncreaseSourceStackCount(const Core::Actor* actor)
{
    // The limit holds per actor, not for the sum: with a limit of 3, two sources can bring the
    // instance to 6 stacks. A new actor starts at 1 without a limit check.
    auto it = _sourcesStackCount.find(actor);
    if (it == _sourcesStackCount.end()) {
        _sourcesStackCount.emplace(actor, 1);
        return true;
    }
    if (!EffectEntity || it->second >= EffectEntity->StackingLimit) return false;
    ++it->second;
    return true;
}

std::int32_t RPGEffectSpecs::DecreaseTargetStackCount()
{
    // Returns the count before the decrease: 2 comes back as 2 and leaves 1, so a result above 1
    // means stacks remain.
    return TargetStackCount--;
}

std::int32_t RPGEffectSpecs::DecreaseSourceStackCount(const Core::Actor* actor)
{
    std::int32_t& count = _sourcesStackCount[actor];
    return count--;
}

std::int32_t RPGEffectSpecs::SourceStackCount(const Core::Actor* actor) const
{
    auto it = _sourcesStackCount.find(actor);
    return it == _sourcesStackCount.end() ? 0 : it->second;
}

std::int32_t RPGEffectSpecs::StackCount() const
{
    if (!EffectEntity) return 1;
    std::int32_t count = 1;
    switch (EffectEntity->StackingType) {
    case RPGEffectStackingType::None: break;
    case RPGEffectStackingType::AggregateByTarget: count = TargetStackCount; break;
    case RPGEffectStackingType::AggregateBySource:
        count = 0;
        // Counts below zero add nothing, so sources at 3 and -1 give 3.
        for (const auto& [actor, stacks] : _sourcesStackCount) count += std::max(stacks, 0);
        break;
    }
    // The floor of 1 keeps limits computed from this count from falling to zero.
    return std::max(count, 1);
}

void RPGEffectSpecs::SetValue(const RPGTagEntity* tag, float value)
{
    if (!tag) return;
    if (!_setByCallerValue) _setByCallerValue = std::make_unique<std::unordered_map<std::int32_t, float>>();
    (*_setByCallerValue)[tag->ID()] = value;
}

float RPGEffectSpecs::GetCallerValue(const RPGTagEntity* tag) const
{
    // A value that was never set reads as 0, the same as one set to 0.
    if (!tag || !_setByCallerValue) return 0.0f;
    auto it = _setByCallerValue->find(tag->ID());
    return it == _setByCallerValue->end() ? 0.0f : it->second;
}

} // namespace Korrin::RPG
